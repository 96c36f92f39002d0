/*
 * Maps gun number, powerful-gun flag and level to crosshair distances, timings and positions,
 * without keeping state.
 */
#include "battle/CrosshairStyle.h"

namespace CrosshairStyle {

namespace {
bool Always(const Gun& g) { return g.autoFire || g.nowLevel == 0; }
bool LongSettle(const Gun& g) { return (g.selectGun > 7 && g.selectGun != 9) || Always(g); }
}  // namespace

float HitMarkerDistance(const Gun& g) {
  return (g.selectGun >= 8 && g.selectGun != 9) || Always(g) ? 50.0f : 29.0f;
}

Move Kick(const Gun& g) {
  // The exceptions differ from LongSettle: outside level 0 and without autoFire, gun 5 kicks
  // slowly but settles fast, while gun 11 kicks fast but settles long.
  const bool slow = ((g.selectGun > 7 || g.selectGun == 5) && g.selectGun != 9 && g.selectGun != 11) || Always(g);
  return slow ? Move{0.05f, qm::Ease::OutSine} : Move{0.01f, qm::Ease::OutElastic};
}

Move Settle(const Gun& g) { return LongSettle(g) ? Move{1.0f, qm::Ease::OutQuint} : Move{0.4f, qm::Ease::OutQuint}; }

const qm::Vec3* SettlePositions(const Gun& g) { return LongSettle(g) ? RifleSettle : PistolSettle; }

}  // namespace CrosshairStyle
