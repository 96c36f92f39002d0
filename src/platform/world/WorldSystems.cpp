/*
 * Hooks physics, animation and the 3D view into the frame loop, and fills the draw list with what
 * the main camera sees. CollectWorld goes through the renderers: one that names a model adds an
 * item for each part shown, while one without a model borrows the shape of its object's collider.
 * World matrices are built right to left, from the shape's own space through the node to the
 * world.
 */
#include "platform/world/WorldSystems.h"

#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Entity.h"
#include "platform/world/FixedSteps.h"
#include "platform/core/Frame.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
// How far the ground's plane reaches each way from its centre.
constexpr float kGroundReach = 400;

// The solid a renderer shows: the shape of the collider on its object, in the object's space.
bool SolidOf(const Entity* e, ShapeKind& kind, Mat4& local) {
  const auto* c = e->Get<Collider>();
  if (!c) return false;
  switch (c->kind()) {
    case Collider::Kind::Box:
      kind = ShapeKind::Box;
      // A unit box scaled by the collider's size; the object's own scale comes in later through
      // localToWorld.
      local = Mat4::FromPlacement(c->center, {}, static_cast<const BoxShape*>(c)->size);
      return true;
    case Collider::Kind::Sphere: {
      float d = static_cast<const SphereShape*>(c)->radius * 2;
      kind = ShapeKind::Sphere;
      local = Mat4::FromPlacement(c->center, {}, {d, d, d});
      return true;
    }
    case Collider::Kind::Capsule: {
      const auto* cap = static_cast<const CapsuleShape*>(c);
      float d = cap->radius * 2;
      // The unit capsule stands along y; the other axes turn it over.
      Quat turn = cap->axis == 0 ? Quat::Euler(0, 0, 90) : cap->axis == 2 ? Quat::Euler(90, 0, 0) : Quat{};
      kind = ShapeKind::Capsule;
      // The unit capsule is 1 wide and 2 high, so radius 0.5 and height 2 give a scale of 1 on
      // each axis.
      local = Mat4::FromPlacement(c->center, turn, {d, cap->height / 2, d});
      return true;
    }
    case Collider::Kind::Ground:
      kind = ShapeKind::Plane;
      // The unit plane reaches 5 each way, so a scale of 80 makes it reach 400.
      local = Mat4::FromPlacement(c->center, {}, {kGroundReach / 5, 1, kGroundReach / 5});
      return true;
    case Collider::Kind::Mesh: return false;
  }
  return false;
}

// The scale of a model on a particle effect: 0 while the effect is not playing, else from
// the model's start scale to its end scale over the effect's duration.
float EffectScale(const Renderer& r, const Model& model) {
  const auto* fx = r.entity()->Get<Particles>();
  if (!fx) return 1;
  if (!fx->isPlaying()) return 0;
  // With `grow` from 0.5 to 2, an effect halfway through gives 1.25. A duration of zero goes
  // straight to the end scale and avoids the division.
  const float t = fx->duration > 0 ? Calc::Clamp01(fx->time() / fx->duration) : 1;
  return Calc::Lerp(model.grow.x, model.grow.y, t);
}

// The parts of a renderer's model, each on its own node.
void CollectModel(const Renderer& r, std::vector<DrawItem3D>& out) {
  const Model& model = *r.model();
  const float scale = EffectScale(r, model);
  if (scale <= 0) return;
  const std::vector<Handle<Transform>>& nodes = r.PartNodes();
  const float seconds = static_cast<float>(Time::Elapsed());
  float heat = 0;
  // Heat runs against the value: 0.25 gives heat 0.75, and 1 or more gives none.
  if (!model.heatValue.empty()) heat = 1 - Calc::Clamp01(r.GetFloat(model.heatValue, 1));
  // An effect grows about the model root.
  Mat4 grow;
  if (scale != 1) {
    const Transform* root = r.modelRoot();
    // Goes into the root's space, scales there and comes back, so the root's origin stays in place
    // while the parts spread from it.
    grow = root->localToWorld() * Mat4::FromPlacement({}, {}, {scale, scale, scale}) * root->worldToLocal();
  }
  for (size_t i = 0; i < model.parts.size(); ++i) {
    const ModelPart& part = model.parts[i];
    // Nodes and parts share an index, so PartNodes must keep the order of `model.parts`.
    const Transform* node = nodes[i].get();
    if (!node || !node->entity()->shownInTree()) continue;
    DrawItem3D item;
    item.kind = part.shape;
    Mat4 local = part.local();
    if (part.spin != Vec3::zero()) {
      // The angle comes from the total elapsed time, not from a sum of frames: 90 degrees a second
      // is 180 after two seconds.
      const Vec3 a = part.spin * seconds;
      local = local * Mat4::FromPlacement({}, Quat::Euler(a.x, a.y, a.z), {1, 1, 1});
    }
    item.world = node->localToWorld() * local;
    if (scale != 1) item.world = grow * item.world;
    item.color = r.PartColor(i);
    if (part.heats && heat > 0) item.color = Color::Lerp(item.color, model.heatColor, heat);
    out.push_back(item);
  }
}

void CollectWorld(DrawList& list) {
  // Cleared before the camera check, so a frame without a main camera keeps no items from the last
  // one.
  list.items3d.clear();
  const Camera* cam = Camera::main();
  list.hasEye = cam != nullptr;
  if (!cam) return;
  list.eye = {cam->worldToCamera(), cam->fieldOfView, cam->nearClip, cam->farClip};
  for (const Renderer* r : Renderer::all()) {
    if (!r || !r->shown() || !cam->Draws(r->entity()->layer)) continue;
    if (!r->modelName().empty()) {
      // A named model that is not available draws nothing; it does not fall back to the collider's
      // shape.
      if (r->model() && r->modelRoot()) CollectModel(*r, list.items3d);
      continue;
    }
    DrawItem3D item;
    Mat4 local;
    if (!SolidOf(r->entity(), item.kind, local)) continue;
    item.world = r->transform()->localToWorld() * local;
    item.color = r->color;
    list.items3d.push_back(item);
  }
}
}  // namespace

void PhysicsSystem::AddSteps(FrameLoop& loop) {
  // The delta is read inside the step, when it runs, and not once at registration.
  loop.Add(Phase::FixedStep, "fixed steps", [] { FixedSteps::Advance(Time::Delta()); });
}

void AnimationSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::Animation, "navigation", [] { Navigation::Advance(Time::Delta()); });
  loop.Add(Phase::Animation, "motion players", [] { MotionPlayer::AdvanceAll(Time::Delta()); });
}

WorldViewSystem::WorldViewSystem(Engine& engine) : engine_(engine) {}

void WorldViewSystem::AddSteps(FrameLoop& loop) {
  // The step captures `this`, so the system must outlive the steps it adds to the loop.
  loop.Add(Phase::DrawList, "world solids", [this] {
    if (engine_.backend().drawsFrames()) CollectWorld(engine_.frameData().draw);
  });
}

}  // namespace qm
