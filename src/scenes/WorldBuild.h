// Small helpers for the 3D scene builders: plain nodes, things drawn by their models, the
// shapes that rays and blasts meet, and the level's plain solids (walls, ground, buildings).
#pragma once

#include <string>

#include "platform/world/Collider.h"
#include "platform/Engine.h"
#include "platform/world/Renderer.h"

namespace game::world {

inline qm::Entity* Node(const char* name, qm::Transform* parent, qm::Vec3 at = {}) {
  qm::Entity* e = qm::Entity::Create(name, parent);
  e->transform()->SetLocalPosition(at);
  return e;
}

inline qm::Renderer* Paint(qm::Entity* e, qm::Color color) {
  auto* r = e->Add<qm::Renderer>();
  r->color = color;
  return r;
}

// Draws `e` by the model "Models/" + model.
inline qm::Renderer* Figure(qm::Entity* e, const std::string& model) {
  auto* r = e->Add<qm::Renderer>();
  r->SetModel(model);
  return r;
}

// A node drawn by the model "Models/" + model.
inline qm::Entity* FigureNode(const char* name, qm::Transform* parent, const std::string& model, qm::Vec3 at = {}) {
  qm::Entity* e = Node(name, parent, at);
  Figure(e, model);
  return e;
}

// Shapes that stop rays (or, not `solid`, only meet blasts), drawn by nothing of their own.
inline qm::Entity* HitBox(const char* name, qm::Transform* parent, qm::Vec3 at, qm::Vec3 size, bool solid = true) {
  qm::Entity* e = Node(name, parent, at);
  auto* box = e->Add<qm::BoxShape>();
  box->size = size;
  box->isTrigger = !solid;
  return e;
}

inline qm::Entity* HitBall(const char* name, qm::Transform* parent, qm::Vec3 at, float radius, bool solid = true) {
  qm::Entity* e = Node(name, parent, at);
  auto* s = e->Add<qm::SphereShape>();
  s->radius = radius;
  s->isTrigger = !solid;
  return e;
}

inline qm::Entity* HitPill(const char* name, qm::Transform* parent, qm::Vec3 at, float radius, float height,
                           bool solid = true) {
  qm::Entity* e = Node(name, parent, at);
  auto* c = e->Add<qm::CapsuleShape>();
  c->radius = radius;
  c->height = height;
  c->isTrigger = !solid;
  return e;
}

// A box seen in the view as its own shape; `solid` boxes stop rays, the others only show.
inline qm::Entity* Block(const char* name, qm::Transform* parent, qm::Vec3 at, qm::Vec3 size, qm::Color color,
                         bool solid = true) {
  qm::Entity* e = HitBox(name, parent, at, size, solid);
  Paint(e, color);
  return e;
}

inline qm::Entity* Ball(const char* name, qm::Transform* parent, qm::Vec3 at, float radius, qm::Color color,
                        bool solid = true) {
  qm::Entity* e = HitBall(name, parent, at, radius, solid);
  Paint(e, color);
  return e;
}

inline qm::Entity* Pill(const char* name, qm::Transform* parent, qm::Vec3 at, float radius, float height,
                        qm::Color color, bool solid = true) {
  qm::Entity* e = HitPill(name, parent, at, radius, height, solid);
  Paint(e, color);
  return e;
}

// A one-shot particle effect, drawn by the model "Models/" + model while it plays; it plays
// when it is made unless `playNow` is false.
inline qm::Entity* Effect(const char* name, qm::Color color, float seconds, qm::Transform* parent,
                          const std::string& model, bool playNow = true) {
  qm::Entity* fx = Node(name, parent);
  auto* p = fx->Add<qm::Particles>();
  p->color = color;
  p->duration = seconds;
  p->playOnCreate = playNow;
  Figure(fx, model);
  return fx;
}

}  // namespace game::world
