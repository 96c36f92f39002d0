// The pistol bandit: like the rifle bandit with a 1 s wait, 1.1 s phases and 5 hit points
// per hurting bullet; it measures its arrival by distance.
#pragma once

#include "enemies/FiringBandit.h"

class HandGunEnemy : public FiringBandit {
 public:
  static const Kind kKind;
  HandGunEnemy() : FiringBandit(kKind) {}

  float dist = 0;  // last measured distance to the point

 protected:
  [[nodiscard]] bool Arrived() override;
};
