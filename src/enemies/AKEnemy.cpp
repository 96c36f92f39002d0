/*
 * Runs the shared FiringBandit behaviour except in scene Level0, where each override branches
 * away: StartUp does its own setup, MoveUpdate goes straight to the attack state, and AttackUpdate
 * just stands and fires.
 */
#include "enemies/AKEnemy.h"

#include "enemies/EnemyManager.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"

const FiringBandit::Kind AKEnemy::kKind = {
    "AK47", true, "AK", "UI/突击匪", 2.0f, 0.51f, 0.5f, 6.0f, 0.2f, "AKEnemy", true, 7};

bool AKEnemy::InTutorialScene() const {
  const qm::Scene* s = entity()->scene();
  // An entity without a scene counts as outside the tutorial and gets the ordinary behaviour.
  return s && s->name() == "Level0";
}

void AKEnemy::StartUp() {
  if (!InTutorialScene()) {
    FiringBandit::StartUp();
    return;
  }
  // The tutorial's bandits stand where the scene put them and fire for ever.
  Dress();
  BaseStartUp();
  if (EnemyAnimator) EnemyAnimator->SetNumber("MoveType", 1);
  Attack = 1;
  time6 = kKind.shotInterval;
  MakeFireEffect();
}

void AKEnemy::MoveUpdate() {
  if (InTutorialScene()) {
    state = EnemyState::Attack;
    return;
  }
  FiringBandit::MoveUpdate();
}

void AKEnemy::AttackUpdate() {
  if (!InTutorialScene()) {
    FiringBandit::AttackUpdate();
    return;
  }
  StandAndFire();
}
