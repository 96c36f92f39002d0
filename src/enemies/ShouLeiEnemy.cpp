/*
 * Drives a bandit that alternates between walking to a claimed cover point and a timed attack
 * phase. MoveUpdate handles the arrival and hands over to WaitAtPoint; AttackUpdate holds the
 * attack pose and returns to Move when its time is up. The grenade is not thrown by that timer but
 * by the clip's cue, which runs FireShouLei and then Throw. LeftPos carries the crouch roll from
 * the arrival into the attack.
 */
#include "enemies/ShouLeiEnemy.h"

#include "enemies/EnemyManager.h"
#include "enemies/EnemyObj.h"
#include "enemies/parabola.h"
#include "framework/PointManager.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"

// Waits 3 s, attack phases of 2.5 s; it never shoots, so the shot values go unused.
const FiringBandit::Kind ShouLeiEnemy::kKind = {"", false, "", "", 3.0f, 2.5f, 0, 0, 0, "", false, 5};

ShouLeiEnemy::ShouLeiEnemy() : FiringBandit(kKind) {
  // The name must match the cue in the throw clip, otherwise no grenade is thrown.
  OnCue("FireShouLei", [this] { FireShouLei(); });
}

void ShouLeiEnemy::StartUp() {
  if (EnemyObj* refs = Refs()) ShouLeiPoint = refs->ShouLeiPoint;
  BaseStartUp();
  if (EnemyAnimator) EnemyAnimator->SetNumber("MoveType", 1);
  Speed = 10;
  IsTiaoXin = true;
  time2 = kKind.waitTime;
  time4 = kKind.attackTime;
  if (EnemyManager* director = EnemyManager::GetInstance()) EnemyPointArray = director->EnemyPointArray;
  StartRoutine(Run());
}

void ShouLeiEnemy::MoveUpdate() {
  PointManager* marker = ClaimedPoint();
  if (!marker || !Agent) return;
  SlowOnApproach(marker->transform()->position());
  // A pending route has no usable distance yet, so arrival is tested only once the route is known.
  if (Agent->routePending() || Agent->distanceLeft() > Agent->stopShort) return;
  Agent->turnsBody = false;
  if (qm::MotionPlayer* anim = EnemyAnimator.get()) {
    ArrivalFlags(*anim, true);
    // One crouch roll whatever the side; other points stand.
    if (marker->IsCanSquat) {
      // 3 means "not rolled yet". The test keeps the pose from being rolled again on later frames
      // at the same point; a roll of 0 crouches.
      if (LeftPos == 3) {
        LeftPos = qm::Random::Range(0, 2);
        IsSquat = LeftPos == 0;
        anim->SetNumber("ReadyType", IsSquat ? 1.0f : 0.0f);
      }
    } else {
      anim->SetNumber("ReadyType", 0);
    }
  }
  WaitAtPoint(*marker);
}

void ShouLeiEnemy::AttackUpdate() {
  if (qm::MotionPlayer* anim = EnemyAnimator.get()) {
    anim->SetFlag("ReadyFireToFire", true);
    anim->SetFlag("MoveToReadyFire", false);
    const PointManager* marker = ClaimedPoint();
    // LeftPos may hold 0 from elsewhere, so the crouch also requires a point that allows it.
    const bool squat = marker && marker->IsCanSquat && LeftPos == 0;
    IsSquat = squat;
    anim->SetNumber("AttackType", squat ? 1.0f : 0.0f);
  }
  time3 += qm::Time::Delta();
  if (time3 > time4) {
    time3 = 0;
    // Back to 3, so the next crouch point gets a fresh roll.
    LeftPos = CenterPos = RightPos = 3;
    IsStopFire = true;
    state = EnemyState::Move;
  }
}

void ShouLeiEnemy::FireShouLei() { StartRoutine(Throw()); }

qm::Routine ShouLeiEnemy::Throw() {
  co_await qm::WaitFrameEnd();
  qm::Template tpl = qm::Assets::LoadTemplate("Prefabs/手雷");
  EnemyManager* director = EnemyManager::GetInstance();
  // Without the prefab or the hand there is no throw; a missing director only leaves the grenade
  // without a parent.
  if (!tpl.valid() || !ShouLeiPoint) co_return;
  qm::Entity* grenade = qm::CloneTemplate(tpl, director && director->ShouLeiParent ? director->ShouLeiParent->transform() : nullptr);
  qm::Transform* t = grenade->transform();
  // Position is set in world space after parenting, so the grenade starts at the hand wherever its
  // parent stands.
  t->SetPosition(ShouLeiPoint->position());
  t->SetLocalEulerAngles({});
  t->SetLocalScale({1, 1, 1});
  // From here the parabola script flies the grenade and handles its landing.
  grenade->Add<parabola>();
  ShouLei = grenade;
}

void ShouLeiEnemy::DieUpdate() {
  if (isOnce) return;
  isOnce = true;
  IsDie = true;
  IsHaveTiaoXin = false;
  DiePose(true, kKind.rankTaskId, 1.5f);
}
