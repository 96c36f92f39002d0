/*
 * Moves simple rigid bodies in fixed steps. Each body joins a shared list when constructed and
 * leaves it when destroyed, and AdvanceAll steps the enabled ones. Forces gather in `force_` until
 * the next step spends them, while impulses change the velocity at once; both wake the body. A
 * step applies gravity, force and damping, moves the body, settles it on the ground, then decides
 * on sleep.
 */
#include "platform/world/Body.h"

#include "platform/world/Collisions.h"
#include "platform/core/Entity.h"
#include "platform/core/InstanceList.h"

namespace qm {

namespace {
InstanceList<Body>& Bodies() {
  static InstanceList<Body> list;
  return list;
}
constexpr float kSleepSpeed = 0.05f;   // units (and degrees) per second
constexpr float kSleepAfter = 0.5f;    // seconds this still before the body sleeps
constexpr float kSkin = 0.01f;         // how far below its resting point a body looks
}  // namespace

Body::Body() { Bodies().Add(this); }
Body::~Body() { Bodies().Remove(this); }

void Body::AddForce(Vec3 force, Push mode) {
  if (kinematic) return;
  if (mode == Push::Impulse)
    velocity += force / std::max(mass, 1e-6f);
  else
    force_ += force;
  WakeUp();
}

void Body::AddBlast(float force, Vec3 origin, float radius, float upward, Push mode) {
  Vec3 at = transform()->position();
  float distance = Vec3::Distance(at, origin);
  if (radius <= 0 || distance > radius) return;
  Vec3 from = origin - Vec3::up() * upward;
  Vec3 dir = (at - from).normalized();
  if (dir == Vec3::zero()) dir = Vec3::up();
  // Strength fades with distance from the true origin; only the direction uses the lowered point.
  // Force 10, radius 4 and distance 1 give 7.5.
  AddForce(dir * (force * (1 - distance / radius)), mode);
}

void Body::WakeUp() {
  sleeping_ = false;
  stillTime_ = 0;
}

void Body::AdvanceAll(float step) {
  Bodies().ForEach([step](Body* b) {
    if (b->enabledAndShown() && !b->destroyPending()) b->Advance(step);
  });
}

void Body::Advance(float step) {
  if (kinematic) {
    // Drops force gathered before the body became kinematic, so it cannot act after switching
    // back.
    force_ = {};
    return;
  }
  if (sleeping_) return;
  if (useGravity) velocity += kGravity * step;
  velocity += force_ / std::max(mass, 1e-6f) * step;
  force_ = {};
  // This form stays positive for large damping, where 1 - damping * step would reverse the motion.
  velocity *= 1.0f / (1.0f + std::max(damping, 0.0f) * step);
  angularVelocity *= 1.0f / (1.0f + std::max(angularDamping, 0.0f) * step);

  Transform* t = transform();
  t->SetPosition(t->position() + velocity * step);
  float turn = angularVelocity.magnitude() * step;
  if (turn > 1e-6f) t->SetRotation(Quat::AboutAxis(turn, angularVelocity) * t->rotation());
  RestOnGround(step);

  // Must follow RestOnGround: gravity adds about 0.2 in a 0.02 second step, so a resting body
  // would otherwise never look still.
  bool still = velocity.magnitude() < kSleepSpeed && angularVelocity.magnitude() < kSleepSpeed;
  stillTime_ = still ? stillTime_ + step : 0;
  if (stillTime_ >= kSleepAfter) {
    sleeping_ = true;
    velocity = angularVelocity = {};
  }
}

// Lifts the body out of whatever lies under its first solid collider and takes the
// landing out of its speed.
void Body::RestOnGround(float step) {
  grounded_ = false;
  Collider* shape = nullptr;
  for (Collider* c : GetAll<Collider>())
    if (c->enabled() && !c->isTrigger) {
      shape = c;
      break;
    }
  if (!shape) return;
  Vec3 center = Collisions::WorldCenter(*shape);
  float reach = Collisions::Reach(*shape, Vec3::down());
  if (!(reach < Collisions::kEndless)) return;
  auto hit = detail::CastRayPast(Ray(center, Vec3::down()), reach + kSkin, kAllLayers, this);
  if (!hit) return;
  grounded_ = true;
  float sink = reach - hit->distance;
  if (sink > 0) transform()->SetPosition(transform()->position() + Vec3::up() * sink);
  if (velocity.y < 0) {
    velocity.y = -velocity.y * bounce;
    // Ends ever smaller bounces: at bounce 0.2, a landing at 4 rebounds at 0.8, one at 2 stops.
    if (velocity.y < 0.5f) velocity.y = 0;
  }
  float keep = std::max(0.0f, 1.0f - friction * step);
  velocity.x *= keep;
  velocity.z *= keep;
}

}  // namespace qm
