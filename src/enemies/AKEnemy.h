// The rifle bandit: runs to a free cover point, taunts once, then waits 2 s and fires
// 0.51 s phases from its stance; every third bullet costs 6 hit points.
#pragma once

#include "enemies/FiringBandit.h"

class AKEnemy : public FiringBandit {
 public:
  static const Kind kKind;
  AKEnemy() : FiringBandit(kKind) {}

 protected:
  void StartUp() override;
  void MoveUpdate() override;
  void AttackUpdate() override;

 private:
  [[nodiscard]] bool InTutorialScene() const;
};
