/*
 * Sets up a bandit that starts directly in the Attack state, with no walk to a cover point.
 * AttackUpdate leaves the shooting to the shared StandAndFire, and DieUpdate tells the director
 * which scene bandit fell.
 */
#include "enemies/SceneEnemy.h"

#include "enemies/EnemyManager.h"
#include "enemies/EnemyObj.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"

const FiringBandit::Kind SceneEnemy::kKind = {
    "AK47", true, "AK", "UI/突击匪", 0.0f, 0.0f, 0.5f, 1.0f, 0.2f, "AKEnemy", true, 7};

void SceneEnemy::StartUp() {
  Dress();
  IsDie = false;
  Player = qm::Entity::Find("Game/Player");
  TakeBarAndHitPoints();
  // Without an EnemyObj the two sound members are left as they were.
  if (EnemyObj* refs = Refs()) {
    EnemyAudioSouce = refs->EnemyAudioSouce;
    AKSound = refs->AKSound;
  }
  TakeTargets();
  time6 = kKind.shotInterval;
  MakeFireEffect();
  state = EnemyState::Attack;
}

void SceneEnemy::AttackUpdate() {
  StandAndFire();
}

void SceneEnemy::Hit(float attack, int type, bool) { HitSequence(attack, type, true); }

void SceneEnemy::DieUpdate() {
  // isOnce lets only the first call through, so the partner is asked for once and the death pose
  // is started once.
  if (isOnce) return;
  if (EnemyManager* director = EnemyManager::GetInstance()) director->ShowSceneEnemy(Id);
  isOnce = true;
  IsHaveTiaoXin = false;
  DiePose(true, kKind.rankTaskId, 1.8f);
}
