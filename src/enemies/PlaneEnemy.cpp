/*
 * Runs a bandit from its deployment by the aircraft to its removal. MoveStart claims a drop point
 * and starts GoToPoint, whose finished move sets isCanFire; from then on Update counts time and
 * calls Shot. A killing Hit frees the point and enters DieUpdate, which starts Remove, and that
 * reports the death to EnemyPlane.
 */
#include "enemies/PlaneEnemy.h"

#include "enemies/EnemyPlane.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"

namespace {
constexpr float kSendDelay = 0.2f, kDropMove = 0.5f, kRemoveDelay = 1;
constexpr int kPlaneRankTask = 7;
}  // namespace

// A rifle that shoots every 1.5 s; every third bullet costs 3 hit points.
const FiringBandit::Kind PlaneEnemy::kKind = {"AK47", true, "AK", "UI/突击匪", 0, 0, 1.5f, 3, 0.2f, "AKEnemy", false, kPlaneRankTask};

void PlaneEnemy::StartUp() {
  Dress();
  IsDie = false;
  Player = qm::Entity::Find("Game/Player");
  if (Player) PlayerAudioSouce = Player->Get<qm::SoundPlayer>();
  TakeBarAndHitPoints();
  TakeSounds();
  TakeTargets();
  if (EnemyAnimator) EnemyAnimator->SetNumber("MoveType", 1);
  time6 = kKind.shotInterval;
  Attack = kKind.attack;
  MakeFireEffect();
}

void PlaneEnemy::MoveStart(const qm::Handle<qm::Entity>& point) {
  sent_ = true;
  // The point is this bandit's from the moment it is sent, so a death on the way frees it.
  dropPoint_ = point;
  // A false IsEmptyPoint marks the point as taken; Hit sets it back to true on death.
  if (PointManager* marker = point ? point->Get<PointManager>() : nullptr) marker->IsEmptyPoint = false;
  StartRoutine(GoToPoint(point));
}

qm::Routine PlaneEnemy::GoToPoint(qm::Handle<qm::Entity> point) {
  co_await qm::WaitSeconds(kSendDelay);
  // Killed while waiting: it never takes the point.
  if (IsDie || !point) co_return;
  targetPos = point;
  if (EnemyAnimator) {
    EnemyAnimator->SetNumber("MoveType", 1);
    EnemyAnimator->PlayState("Move");
  }
  qm::Handle<PlaneEnemy> self(this);
  // The bandit may die or be removed during the move, hence the handle and the IsDie test. Firing
  // opens about 0.7 s after MoveStart: the 0.2 s wait plus the 0.5 s move.
  qm::TweenMove(transform(), point->transform()->position(), kDropMove).WhenDone([self] {
    if (self && !self->IsDie) self->isCanFire = true;
  });
}

void PlaneEnemy::Update() {
  if (hp <= 0) {
    DieUpdate();
    return;
  }
  if (IsDie || !isCanFire) return;
  time1 += qm::Time::Delta();
  // time1 runs only while isCanFire is set, so the first shot comes 1.5 s after arrival, not at
  // it.
  if (time1 >= time6) {
    time1 = 0;
    Shot();
    return;
  }
  if (qm::MotionPlayer* anim = EnemyAnimator.get()) {
    anim->SetNumber("ReadyFireXpos", 0);
    anim->SetNumber("ReadyFireYpos", 1);
  }
}

void PlaneEnemy::Shot() {
  if (qm::MotionPlayer* anim = EnemyAnimator.get()) {
    anim->SetNumber("FireXpos", 0);
    anim->SetNumber("FireYpos", 1);
    anim->PlayState("Fire");
  }
  if (TargetPoint) transform()->LookAt(TargetPoint->position());
  Fire();
}

void PlaneEnemy::Hit(float attack, int type, bool) {
  // A false result ends the hit here; the steps below belong to the killing hit.
  if (!HitSequence(attack, type, true)) return;
  if (EnemyAnimator) EnemyAnimator->PlayState("Die");
  state = EnemyState::Die;
  isCanFire = false;
  if (dropPoint_)
    if (auto* marker = dropPoint_->Get<PointManager>()) marker->IsEmptyPoint = true;
  DieUpdate();
}

void PlaneEnemy::DieUpdate() {
  // Hit calls this directly and Update calls it on each frame with hp at 0 or less, so isOnce
  // keeps the rank task count and the removal to a single run.
  if (isOnce) return;
  isOnce = true;
  const float pose = DieState == DieType::HeadDie ? 0.0f : DieState == DieType::BoomDie ? 1.0f : 0.5f;
  if (EnemyAnimator) EnemyAnimator->SetNumber("DiePos", pose);
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.RankTaskID == kPlaneRankTask) save.RankTaskNowNum += 1;
  StartRoutine(Remove());
}

qm::Routine PlaneEnemy::Remove() {
  co_await qm::WaitSeconds(kRemoveDelay);
  // The local position is cleared before the host goes back to the pool. After Destroy the routine
  // uses only the aircraft, none of this bandit's members.
  transform()->SetLocalPosition({});
  if (qm::Transform* host = Host()) ObjectPool::Instance()->RecycleObj(host->entity());
  qm::Destroy(this);
  if (EnemyPlane* plane = EnemyPlane::GetInstance()) {
    // The count is raised first because ControlCreat is passed the new total.
    plane->DieCount += 1;
    plane->ControlCreat(plane->DieCount);
  }
}
