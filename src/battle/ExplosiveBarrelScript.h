// An exploding barrel: a hit arms it, and 0.05 to 0.25 s later it explodes once, pushing
// the loose props, dealing 1000 to every bandit within 7 units and leaving its broken
// barrel and a blast on the ground.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

class ExplosiveBarrelScript : public qm::Script {
 public:
  static constexpr float kDamage = 1000;

  bool explode = false;  // set by a hit
  bool routineStarted = false;
  float randomTime = 0;
  float minTime = 0.05f, maxTime = 0.25f;
  float explosionRadius = 12.5f;
  float explosionForce = 4000;
  qm::Template destroyedBarrelPrefab, explosionPrefab;

  void Start() override;
  void Update() override;

 private:
  qm::Routine Explode(float wait);
};
