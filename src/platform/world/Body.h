// A small rigid body for cosmetic props and debris: gravity, damping, resting on the
// ground under it, sleep, forces and blast pushes. Bodies move in the fixed steps
// (FixedSteps.h); the colliders on the body's object give its size for ground contact.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace qm {

class Body final : public Switchable {
 public:
  enum class Push {
    Force,    // spread over the next fixed step: velocity += force / mass * step
    Impulse,  // at once: velocity += force / mass
  };
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  Body();
  ~Body() override;

  /* SETTINGS */
  float mass = 1;
  float damping = 0;           // share of the velocity lost per second
  float angularDamping = 0.05f;
  bool useGravity = true;
  bool kinematic = false;      // moved by game code only; forces are ignored
  float bounce = 0.2f;         // share of the falling speed kept when it lands
  float friction = 0.6f;       // share of the sliding speed lost per second on the ground

  /* MOTION */
  Vec3 velocity;               // world units per second
  Vec3 angularVelocity;        // degrees per second about the world axes

  /* FORCES */
  void AddForce(Vec3 force, Push mode = Push::Force);
  // Pushes the body away from a blast at `origin`: the full `force` at the origin, falling
  // linearly to nothing at `radius` (nothing beyond). `upward` lowers the point the push
  // comes from by that many units, so the push also lifts.
  void AddBlast(float force, Vec3 origin, float radius, float upward = 0, Push mode = Push::Force);

  /* SLEEP */
  [[nodiscard]] bool sleeping() const { return sleeping_; }
  void WakeUp();
  [[nodiscard]] bool grounded() const { return grounded_; }

  // One fixed step of `step` seconds for every live body, creation order (called by the
  // fixed steps).
  static void AdvanceAll(float step);

 private:
  void Advance(float step);
  void RestOnGround(float step);

  Vec3 force_;
  bool sleeping_ = false;
  bool grounded_ = false;
  float stillTime_ = 0;
};

}  // namespace qm
