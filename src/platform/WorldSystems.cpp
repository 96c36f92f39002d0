/*
 * Registers the engine's per-frame world work with the frame loop: fixed steps, navigation, motion
 * players and the 3D draw list. The draw list is rebuilt from scratch by walking the renderers and
 * giving each visible one the shape of its object's collider, so a renderer without a usable
 * collider contributes nothing.
 */
#include "platform/WorldSystems.h"

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EngineCore.h"
#include "platform/Entity.h"
#include "platform/FixedSteps.h"
#include "platform/Frame.h"
#include "platform/MotionPlayer.h"
#include "platform/NavAgent.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace qm {

namespace {
// How far the ground's plane reaches each way from its centre.
constexpr float kGroundReach = 400;

// The solid a renderer shows: the shape of the collider on its object, in the object's space.
bool SolidOf(const Entity* e, ShapeKind& kind, Mat4& local) {
  const auto* c = e->GetComponent<Collider>();
  if (!c) return false;
  switch (c->kind()) {
    case Collider::Kind::Box:
      kind = ShapeKind::Box;
      local = Mat4::TRS(c->center, {}, static_cast<const BoxShape*>(c)->size);
      return true;
    case Collider::Kind::Sphere: {
      float d = static_cast<const SphereShape*>(c)->radius * 2;
      kind = ShapeKind::Sphere;
      local = Mat4::TRS(c->center, {}, {d, d, d});
      return true;
    }
    case Collider::Kind::Capsule: {
      const auto* cap = static_cast<const CapsuleShape*>(c);
      float d = cap->radius * 2;
      // The unit capsule stands along y; the other axes turn it over.
      Quat turn = cap->axis == 0 ? Quat::Euler(0, 0, 90) : cap->axis == 2 ? Quat::Euler(90, 0, 0) : Quat{};
      kind = ShapeKind::Capsule;
      // The scale implies a unit capsule 1 across and 2 tall, hence the halved height: radius 0.5
      // and height 2 give a scale of 1 on each axis.
      local = Mat4::TRS(c->center, turn, {d, cap->height / 2, d});
      return true;
    }
    case Collider::Kind::Ground:
      kind = ShapeKind::Plane;
      // Dividing by 5 fits a plane mesh that extends 5 units from its centre: 400 / 5 = 80, and 80
      // * 5 = 400.
      local = Mat4::TRS(c->center, {}, {kGroundReach / 5, 1, kGroundReach / 5});
      return true;
    case Collider::Kind::Mesh: return false;
  }
  return false;
}

void CollectWorld(DrawList& list) {
  // Cleared before the camera check, so a frame without a camera keeps no items from the previous
  // one.
  list.items3d.clear();
  const Camera* cam = Camera::main();
  list.hasEye = cam != nullptr;
  if (!cam) return;
  list.eye = {cam->worldToCamera(), cam->fieldOfView, cam->nearClip, cam->farClip};
  for (const Renderer* r : Renderer::all()) {
    if (!r || !r->shown() || !cam->Draws(r->entity()->layer)) continue;
    DrawItem3D item;
    Mat4 local;
    if (!SolidOf(r->entity(), item.kind, local)) continue;
    // The collider's offset and size apply first, in object space, then the object's own
    // placement.
    item.world = r->transform()->localToWorldMatrix() * local;
    item.color = r->color;
    list.items3d.push_back(item);
  }
}
}  // namespace

void PhysicsSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::FixedStep, "fixed steps", [] { FixedSteps::Advance(Time::Delta()); });
}

void AnimationSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::Animation, "navigation", [] { Navigation::Advance(Time::Delta()); });
  loop.Add(Phase::Animation, "motion players", [] { MotionPlayer::AdvanceAll(Time::Delta()); });
}

WorldViewSystem::WorldViewSystem(Engine& engine) : engine_(engine) {}

void WorldViewSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::DrawList, "world solids", [this] {
    // Asked on each run, not at registration, so a backend may switch drawing on later.
    if (engine_.backend().drawsFrames()) CollectWorld(engine_.frameData().draw);
  });
}

}  // namespace qm
