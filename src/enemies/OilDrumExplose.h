// The grenade's blast: 0.05 to 0.25 s after the landing it pushes the loose props away,
// leaves its blast effect on the ground and removes the grenade. It hurts nobody.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

class OilDrumExplose : public qm::Script {
 public:
  float randomTime = 0;
  bool routineStarted = false;
  bool explode = false;  // set at the landing
  qm::Template explosionPrefab;
  float minTime = 0.05f, maxTime = 0.25f;
  float explosionRadius = 12.5f;
  float explosionForce = 4000;

  void Start() override;
  void Update() override;

 private:
  qm::Routine Blast(float wait);
};
