/*
 * Polls the explode flag and, when it is set, starts a single delayed routine that spawns the
 * broken barrel, pushes props, damages bandits, places the blast and destroys the entity.
 */
#include "battle/ExplosiveBarrelScript.h"

#include "battle/AreaDamage.h"
#include "platform/Engine.h"

namespace {
constexpr float kForceScale = 50;
constexpr float kStartRadius = 7;
}  // namespace

void ExplosiveBarrelScript::Start() { explosionRadius = kStartRadius; }

void ExplosiveBarrelScript::Update() {
  randomTime = qm::Random::Range(minTime, maxTime);
  if (explode && !routineStarted) {
    routineStarted = true;
    // The delay is passed by value, so later rolls of randomTime don't change a running countdown.
    StartRoutine(Explode(randomTime));
  }
}

qm::Routine ExplosiveBarrelScript::Explode(float wait) {
  co_await qm::WaitSeconds(wait);
  const qm::Vec3 p = transform()->position();
  if (destroyedBarrelPrefab.valid()) qm::CloneTemplate(destroyedBarrelPrefab, p, transform()->rotation());
  AreaDamage::PushLooseProps(p, explosionRadius, explosionForce * kForceScale);
  AreaDamage::HitBanditsOnce(p, explosionRadius, kDamage);
  AreaDamage::PlaceOnGround(explosionPrefab, p);
  qm::Destroy(entity());
}
