/*
 * Gives the pistol its constants and an arrival test that falls back to straight-line distance
 * while the route is pending.
 */
#include "enemies/HandGunEnemy.h"

#include "framework/PointManager.h"
#include "platform/world/NavAgent.h"

// Values follow Kind's field order; a 1.1 s phase holds about one shot.
const FiringBandit::Kind HandGunEnemy::kKind = {
    "手枪", false, "PISTOL", "UI/手枪匪", 1.0f, 1.1f, 1.0f, 5.0f, 0.5f, "HandGunEnemy", false, 6};

bool HandGunEnemy::Arrived() {
  const PointManager* marker = ClaimedPoint();
  if (!marker || !Agent) return false;
  const float d = Agent->routePending() ? (marker->transform()->position() - transform()->position()).magnitude()
                                       : Agent->distanceLeft();
  dist = d;
  return d < 1;
}
