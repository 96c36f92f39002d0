/*
 * Runs a gun bandit's life at a cover point. StartUp dresses the body, copies the director's
 * points and the kind's constants and starts Run, which claims a point; the state then swings
 * between Move and Attack until death. MoveUpdate waits at the point and picks a stance,
 * AttackUpdate fires in the same stance and hands back to Move. The timers work in pairs: time1
 * counts to time2 for the wait, time3 to time4 for the phase and time5 to time6 for the shots.
 */
#include "enemies/FiringBandit.h"

#include "battle/UIManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyObj.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"

using qm::Entity;
using qm::Vec3;

namespace {

constexpr const char* kMuzzleTemplate = "Prefabs/QiangKouToShow";
// Must equal the name the engine gives the clone; otherwise MakeFireEffect misses the kept copy
// and adds another flash at each spawn.
constexpr const char* kMuzzleCopy = "QiangKouToShow(Clone)";

}  // namespace

void FiringBandit::Dress() {
  WeaponType = kind_.weaponType;
  ShowWeapon(WeaponType, kind_.label, kind_.icon);
  if (EnemyObj* refs = Refs()) {
    FirePoint = kind_.akMuzzle ? refs->AKFirePoint : refs->HandGunFirePoint;
    FireEffectParent = kind_.akMuzzle ? refs->AKFireEffectParent : refs->HandGunEffectParent;
  }
}

void FiringBandit::MakeFireEffect() {
  if (!FireEffectParent) return;
  // The body keeps its flash across pool hand-outs; only the first spawn makes one.
  if (qm::Transform* kept = FireEffectParent->Find(kMuzzleCopy)) {
    FireEffect = kept->entity();
    return;
  }
  qm::Template tpl = qm::Assets::LoadTemplate(kMuzzleTemplate);
  if (!tpl.valid()) return;
  Entity* fx = qm::CloneTemplate(tpl, FireEffectParent.get());
  fx->transform()->SetLocalPosition({});
  fx->transform()->SetLocalRotation(qm::Quat());
  fx->transform()->SetLocalScale({1, 1, 1});
  FireEffect = fx;
}

void FiringBandit::StartUp() {
  Dress();
  BaseStartUp();
  if (EnemyAnimator) EnemyAnimator->SetNumber("MoveType", 1);
  Speed = 10;
  IsTiaoXin = true;
  if (EnemyManager* director = EnemyManager::GetInstance()) EnemyPointArray = director->EnemyPointArray;
  time2 = kind_.waitTime;
  time4 = kind_.attackTime;
  time6 = kind_.shotInterval;
  Attack = kind_.attack;
  MakeFireEffect();
  // Started after the points are copied, since Run ends at once on an empty array.
  StartRoutine(Run());
}

qm::Routine FiringBandit::Run() {
  while (!EnemyPointArray.empty() && !ClaimNext(EnemyPointArray, index, Speed)) co_await qm::WaitFrameEnd();
}

// Null while index lies outside the array, as at its initial -1; MoveUpdate then does nothing.
PointManager* FiringBandit::ClaimedPoint() const {
  if (index < 0 || index >= static_cast<int>(EnemyPointArray.size())) return nullptr;
  const auto& point = EnemyPointArray[static_cast<size_t>(index)];
  return point ? point->Get<PointManager>() : nullptr;
}

float FiringBandit::SideX() const {
  const PointManager* marker = ClaimedPoint();
  if (!marker) return 0;
  return marker->CurrentType == PointType::Left ? -1.0f : marker->CurrentType == PointType::Right ? 1.0f : 0.0f;
}

// Returns a reference so that MoveUpdate can store the roll where AttackUpdate reads it; without a
// marker CenterPos stands in.
int& FiringBandit::RollOfSide() {
  const PointManager* marker = ClaimedPoint();
  if (!marker || marker->CurrentType == PointType::Center) return CenterPos;
  return marker->CurrentType == PointType::Left ? LeftPos : RightPos;
}

bool FiringBandit::Arrived() { return Agent && !Agent->routePending() && Agent->distanceLeft() <= 1; }

void FiringBandit::MoveUpdate() {
  PointManager* marker = ClaimedPoint();
  if (!marker) return;
  SlowOnApproach(marker->transform()->position());
  if (!Arrived()) return;
  // WaitAtPoint takes the yaw from the marker, so the agent must stop turning the body.
  if (Agent) Agent->turnsBody = false;
  qm::MotionPlayer* anim = EnemyAnimator.get();
  if (anim) {
    ArrivalFlags(*anim, kind_.readyFireWhileWaiting);
    const float x = SideX();
    if (marker->IsCanSquat) {
      int& roll = RollOfSide();
      // This runs again on each update of the wait, and the 3 limits the draw to one per phase. A
      // crouch at a left point gives x -1 and y 0, and AttackUpdate fires with the same pair.
      if (roll == 3) {
        roll = qm::Random::Range(0, 2);
        IsSquat = roll == 0;
        anim->SetNumber("ReadyFireXpos", x);
        anim->SetNumber("ReadyFireYpos", static_cast<float>(roll));
      }
    } else {
      anim->SetNumber("ReadyFireXpos", x);
      anim->SetNumber("ReadyFireYpos", 1);
    }
  }
  WaitAtPoint(*marker);
}

// The order of the branches matters. On first arrival one update starts the taunt and the rest of
// that wait clears its flag. After an attack phase one update raises FireToReadyFire and the next
// ones drop it in the last branch.
void FiringBandit::ArrivalFlags(qm::MotionPlayer& anim, bool readyFire) {
  if (IsStopFire) {
    IsStopFire = false;
    anim.SetFlag("ReadyFireToFire", false);
    anim.SetFlag("FireToReadyFire", true);
    anim.SetFlag("ReadyFireToMove", false);
  } else if (IsTiaoXin) {
    IsTiaoXin = false;
    IsHaveTiaoXin = true;
    anim.SetFlag("ToTiaoXin", true);
  } else if (IsHaveTiaoXin) {
    anim.SetFlag("ToTiaoXin", false);
  } else {
    if (readyFire) anim.SetFlag("MoveToReadyFire", true);
    anim.SetFlag("FireToReadyFire", false);
    anim.SetFlag("ReadyFireToMove", false);
  }
}

void FiringBandit::WaitAtPoint(const PointManager& marker) {
  transform()->SetEulerAngles({0, marker.transform()->eulerAngles().y, 0});
  time1 += qm::Time::Delta();
  if (time1 > time2) {
    IsHaveTiaoXin = false;
    time1 = 0;
    state = EnemyState::Attack;
  }
}

void FiringBandit::ShotTimer() {
  // time5 is not cleared between phases: with a 1 s interval and 1.1 s phases, about 0.1 s is left
  // after the first shot and counts towards the next phase.
  time5 += qm::Time::Delta();
  if (time5 >= time6) {
    time5 = 0;
    Fire();
  }
}

void FiringBandit::StandAndFire() {
  if (qm::MotionPlayer* anim = EnemyAnimator.get()) {
    anim->SetFlag("ReadyFireToFire", true);
    anim->SetFlag("MoveToReadyFire", false);
    anim->SetFlag("MoveToReadyFire", true);
    anim->SetNumber("FireXpos", 0);
    anim->SetNumber("FireYpos", 1);
  }
  Attack = 1;
  ShotTimer();
}

void FiringBandit::AttackUpdate() {
  if (qm::MotionPlayer* anim = EnemyAnimator.get()) {
    anim->SetFlag("ReadyFireToFire", true);
    anim->SetFlag("MoveToReadyFire", false);
    const PointManager* marker = ClaimedPoint();
    const int roll = RollOfSide();
    anim->SetNumber("FireXpos", SideX());
    anim->SetNumber("FireYpos", marker && marker->IsCanSquat && roll != 3 ? static_cast<float>(roll) : 1.0f);
  }
  ShotTimer();
  time3 += qm::Time::Delta();
  if (time3 > time4) {
    time3 = 0;
    // Back to not rolled, so the next wait draws a new stance. The claimed point is kept, so
    // MoveUpdate finds the bandit already there.
    LeftPos = CenterPos = RightPos = 3;
    IsStopFire = true;
    state = EnemyState::Move;
  }
}

Vec3 FiringBandit::GetRandomPos() {
  return {qm::Random::Range(-0.3f, 0.3f), qm::Random::Range(-0.3f, 0.3f), qm::Random::Range(-0.3f, 0.0f)};
}

void FiringBandit::Fire() {
  if (FireEffect)
    if (auto* p = FireEffect->GetInTree<qm::Particles>(true)) p->Play();
  if (FirePoint && TargetPoint) {
    Entity* bullet = ObjectPool::Instance()->GetObj("bullet2");
    if (bullet) {
      Bullet = bullet;
      qm::Transform* t = bullet->transform();
      // The bullet hangs on the muzzle to take its position, then moves to the shared parent so
      // that it no longer follows the gun.
      t->SetParent(FirePoint.get(), false);
      t->SetLocalPosition({});
      t->SetLocalScale({0, 0, 0});
      qm::TweenScale(t, 1.0f, 0.3f);
      if (FirePointParent) t->SetParent(FirePointParent->transform(), true);
      t->LookAt(TargetPoint->position());
      // The bullet goes back to the pool when it arrives.
      qm::Handle<Entity> flying(bullet);
      qm::TweenMove(t, TargetPoint->position() + GetRandomPos(), kind_.bulletFlight).WhenDone([flying] {
        if (flying) ObjectPool::Instance()->RecycleObj(flying.get());
      });
    }
  }
  FireBulletCount += 1;
  PlaySound(kind_.soundKind);
  // Counts shots, not arrivals: with 3, shots 3, 6 and 9 hurt at the moment of firing.
  if (FireBulletCount == InjuryProbability) {
    FireBulletCount = 0;
    if (UIManager* hud = UIManager::GetInstance()) {
      hud->SetPlayerBlood(Attack);
      hud->FlashDamagePanels();
    }
  }
}

void FiringBandit::Hit(float attack, int type, bool) {
  if (HitSequence(attack, type, true)) OnKilled();
}

void FiringBandit::OnKilled() {
  if (Agent) Agent->SetEnabled(false);
  // Without this the point would stay taken by a dead bandit.
  if (PointManager* marker = ClaimedPoint()) marker->IsEmptyPoint = true;
  if (EnemyManager* director = EnemyManager::GetInstance()) director->isDie = true;
}

void FiringBandit::DieUpdate() {
  if (isOnce) return;
  isOnce = true;
  IsHaveTiaoXin = false;
  DiePose(true, kind_.rankTaskId, 1.8f);
}
