// Small helpers for the 3D scene builders: plain nodes and coloured solid shapes.
#pragma once

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"

namespace game::world {

inline qm::Entity* Node(const char* name, qm::Transform* parent, qm::Vec3 at = {}) {
  qm::Entity* e = qm::Entity::Create(name, parent);
  e->transform()->SetLocalPosition(at);
  return e;
}

inline qm::Renderer* Paint(qm::Entity* e, qm::Color color) {
  auto* r = e->AddComponent<qm::Renderer>();
  r->color = color;
  return r;
}

// A box seen in the view; `solid` boxes stop rays, the others only show.
inline qm::Entity* Block(const char* name, qm::Transform* parent, qm::Vec3 at, qm::Vec3 size, qm::Color color,
                         bool solid = true) {
  qm::Entity* e = Node(name, parent, at);
  auto* box = e->AddComponent<qm::BoxShape>();
  box->size = size;
  box->isTrigger = !solid;
  Paint(e, color);
  return e;
}

inline qm::Entity* Ball(const char* name, qm::Transform* parent, qm::Vec3 at, float radius, qm::Color color,
                        bool solid = true) {
  qm::Entity* e = Node(name, parent, at);
  auto* s = e->AddComponent<qm::SphereShape>();
  s->radius = radius;
  s->isTrigger = !solid;
  Paint(e, color);
  return e;
}

inline qm::Entity* Pill(const char* name, qm::Transform* parent, qm::Vec3 at, float radius, float height,
                        qm::Color color, bool solid = true) {
  qm::Entity* e = Node(name, parent, at);
  auto* c = e->AddComponent<qm::CapsuleShape>();
  c->radius = radius;
  c->height = height;
  c->isTrigger = !solid;
  Paint(e, color);
  return e;
}

// A one-shot particle effect that plays when it is made.
inline qm::Entity* Effect(const char* name, qm::Color color, float seconds, qm::Transform* parent) {
  qm::Entity* fx = Node(name, parent);
  auto* p = fx->AddComponent<qm::Particles>();
  p->startColor = color;
  p->duration = seconds;
  p->playOnAwake = true;
  return fx;
}

}  // namespace game::world
