// A rifle bandit placed in the scene: stands and fires from the moment it starts; its
// death reveals its partner 1.5 s later.
#pragma once

#include "enemies/FiringBandit.h"

class SceneEnemy : public FiringBandit {
 public:
  static const Kind kKind;
  SceneEnemy() : FiringBandit(kKind) {}

  int Id = 0;  // its number in the director's scene list (0 to 5)

  void Hit(float attack, int type, bool isHead) override;

 protected:
  void StartUp() override;
  void AttackUpdate() override;
  void DieUpdate() override;
};
