// An agent that walks its object to a destination: a live speed, a stopping distance,
// turning the body to face the way it walks, the remaining distance. It walks straight
// over the ground, or along the scene's waypoint graph (NavGraph.h) when cover blocks the
// line. Agents move in the navigation step (`Navigation::Advance`), once a frame.
#pragma once

#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace qm {

class NavAgent final : public Switchable {
 public:
  NavAgent();
  ~NavAgent() override;

  /* SETTINGS */
  float speed = 3.5f;            // units per second; may change while it walks
  float stopShort = 0;    // it stops this far short of the destination
  float turnSpeed = 360;         // degrees per second while turning the body
  bool turnsBody = true;         // faces the way it walks

  /* DESTINATION */
  // Sets where to walk; the way there is worked out in the next navigation step, so the
  // path is pending until then. Ignored while the agent is off.
  void WalkTo(Vec3 target);
  [[nodiscard]] Vec3 destination() const { return destination_; }
  [[nodiscard]] bool routePending() const { return pending_; }
  [[nodiscard]] bool hasRoute() const { return !corners_.empty(); }
  // Length of the rest of the path; the last known value while pending, infinite before
  // any path was made.
  [[nodiscard]] float distanceLeft() const { return remaining_; }
  // Drops the path; the agent stands.
  void ClearRoute();

  // One navigation step of `seconds` (called by `Navigation::Advance`).
  void Advance(float seconds);

 private:
  void Plan();
  void TurnToward(Vec3 direction, float seconds);

  Vec3 destination_;
  std::vector<Vec3> corners_;  // what is left to walk, nearest first
  float remaining_ = std::numeric_limits<float>::infinity();
  bool pending_ = false;
};

struct Navigation {
  // Plans the pending paths and moves every enabled agent on an active object.
  static void Advance(float seconds);
};

}  // namespace qm
