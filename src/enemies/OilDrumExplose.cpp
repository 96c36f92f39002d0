/*
 * Waits for `explode` to be set, then runs the blast once after a short random delay and destroys
 * its own entity.
 */
#include "enemies/OilDrumExplose.h"

#include "battle/AreaDamage.h"
#include "platform/Engine.h"

namespace {
constexpr float kBlastForceScale = 50;
constexpr float kStartForce = 2000;
}  // namespace

// Replaces the header's 4000, so the push is 2000 * 50 = 100000.
void OilDrumExplose::Start() { explosionForce = kStartForce; }

void OilDrumExplose::Update() {
  randomTime = qm::Random::Range(minTime, maxTime);
  // `explode` stays set, so routineStarted is what keeps later frames from starting a second
  // blast.
  if (explode && !routineStarted) {
    routineStarted = true;
    StartRoutine(Blast(randomTime));
  }
}

qm::Routine OilDrumExplose::Blast(float wait) {
  co_await qm::WaitSeconds(wait);
  const qm::Vec3 p = transform()->position();
  AreaDamage::PushLooseProps(p, explosionRadius, explosionForce * kBlastForceScale);
  AreaDamage::PlaceOnGround(explosionPrefab, p);
  qm::Destroy(entity());
}
