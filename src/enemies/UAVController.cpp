/*
 * Flies the support drone through three steps run every frame: hover, patrol and attack. They
 * share flags: MoveUpdate sets isMove, which blocks FindUpdate; the end of a flight sets
 * isPlayIdel; and the hover step clears both after a second and restarts the patrol timer.
 * FindUpdate works in stages over many frames, from scan to turn to short wait to Attack, with
 * isFind and startJiShi marking the stage.
 */
#include "enemies/UAVController.h"

#include "battle/GunArming.h"
#include "enemies/AutoFirePos.h"
#include "enemies/EnemyBase.h"
#include "framework/GameManager.h"
#include "framework/GetAssetData.h"
#include "framework/ObjectPool.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"

namespace {

constexpr float kTiltTime = 0.5f, kMoveTime = 1, kTurnTime = 0.3f, kGrowTime = 0.05f, kFlightTime = 0.1f;
struct Leg {
  float tilt;
  int to;
};
// Indexed by the point being left: the roll in degrees for that flight and the next point, giving
// the loop 0, 1, 2, 3, 0.
constexpr Leg kLegs[] = {{-16, 1}, {16, 2}, {16, 3}, {-16, 0}};

bool Victory() {
  const GameManager* gm = GameManager::Instance.get();
  return gm && gm->IsVictory;
}

}  // namespace

float UAVController::AttackFor(int maxGunLevel, const GunTypePool* pool) {
  // Level 10 reads row 7; levels 4 and below all read row 1. A missing table or row gives an
  // attack of 0.
  const int id = maxGunLevel - 3 > 0 ? maxGunLevel - 3 : 1;
  const GunTypeData* row = pool ? GunArming::Row(*pool, id) : nullptr;
  return row ? 0.5f * row->attack : 0;
}

void UAVController::Start() {
  audioSource = Get<qm::SoundPlayer>();
  const GetAssetData* data = GetAssetData::Instance.get();
  attack = AttackFor(SaveDataCom::Instance().MaxGunLevel, data && data->gunTypePool ? &*data->gunTypePool : nullptr);
  // Until the first patrol point is reached the drone hovers where it started.
  oldPos = transform()->position();
}

void UAVController::Update() {
  IdelUpdate();
  MoveUpdate();
  FindUpdate();
}

void UAVController::IdelUpdate() {
  const bool won = Victory();
  if (!isPlayIdel && !won) return;
  if (!won) {
    idelTime += qm::Time::Delta();
    if (idelTime >= idelInterval) {
      idelTime = 0;
      // The hover after a flight ends here. A full round takes about 7.5 s: 5 s of waiting, 1 s of
      // flight, 0.5 s of levelling and 1 s of hover.
      isMove = isPlayIdel = false;
      moveJiShi = 0;
      return;
    }
  }
  PlayIdel();
}

void UAVController::PlayIdel() {
  radian += perRadian;
  // The offset is taken from oldPos, not from the current position, so the bobbing cannot drift.
  // At 0.03 radians a frame one bob lasts about 209 frames.
  transform()->SetPosition(oldPos + qm::Vec3(0, std::sin(radian) * radius, 0));
}

void UAVController::MoveUpdate() {
  moveJiShi += qm::Time::Delta();
  if (moveJiShi < moveInterval) return;
  isMove = true;
  // Far enough below zero that the interval cannot pass again during the roughly 2.5 s of flight
  // and hover.
  moveJiShi = -100;  // the hover step restarts it
  Move(moveIndex);
}

void UAVController::Move(int from) {
  const Leg& leg = kLegs[from & 3];
  // Advanced before the point is checked, so a missing point is skipped and the next move tries
  // the one after it.
  moveIndex = leg.to;
  // The aiming turn and the tilt both write the rotation, so the turn has to stop first.
  turn_.Stop();
  if (static_cast<size_t>(leg.to) >= MovePointList.size() || !MovePointList[static_cast<size_t>(leg.to)]) {
    isPlayIdel = true;
    return;
  }
  qm::TweenLocalRotate(transform(), {0, 0, leg.tilt}, kTiltTime);
  qm::Handle<UAVController> self(this);
  const int at = leg.to;
  qm::TweenMove(transform(), MovePointList[static_cast<size_t>(at)]->position(), kMoveTime).WhenDone([self, at] {
    if (self) self->ReSetMoveValue(at);
  });
}

void UAVController::ReSetMoveValue(int at) {
  // The hover centre moves to the new point before isPlayIdel is set; otherwise PlayIdel would
  // pull the drone back to the old one.
  oldPos = MovePointList[static_cast<size_t>(at)]->position();
  qm::Handle<UAVController> self(this);
  qm::TweenLocalRotate(transform(), {}, kTiltTime).WhenDone([self] {
    if (self) self->isPlayIdel = true;
  });
}

qm::Vec3 UAVController::AimPoint(const EnemyBase& b) const {
  // Uses the bandit's own aim object when it has one, else a point 1.2 above its origin.
  if (const auto* aim = b.Get<AutoFirePos>(); aim && aim->Obj) return aim->Obj->transform()->position();
  return b.transform()->position() + qm::Vec3(0, 1.2f, 0);
}

void UAVController::FindUpdate() {
  if (isMove) return;
  if (startJiShi) {
    time += qm::Time::Delta();
    if (time > attackInterval) {
      time = 0;
      startJiShi = false;
      Attack();
    }
    return;
  }
  if (isFind) {
    if (turn_.IsAlive()) return;  // one turn at a time
    // The list is not rebuilt while isFind is set, so `result` still names the same bandit. It is
    // attacked again, about every 0.5 s (0.3 s turn, 0.2 s wait), until it dies or is removed;
    // then isFind drops and a new scan follows.
    if (!EnemyPosList.empty() && !Victory() && result >= 0 && static_cast<size_t>(result) < EnemyPosList.size()) {
      target = EnemyPosList[static_cast<size_t>(result)];
      if (target && !target->IsDie) {
        const qm::Vec3 look = AimPoint(*target) - transform()->position();
        qm::Handle<UAVController> self(this);
        turn_ = qm::TweenRotate(transform(), qm::Quat::Facing(look).eulerAngles(), kTurnTime).WhenDone([self] {
          if (self) self->startJiShi = true;
        });
        return;
      }
    }
    isFind = false;
    return;
  }
  EnemyPos.clear();
  EnemyPosList.clear();
  for (EnemyBase* b : EnemyBase::InScene()) {
    EnemyPos.emplace_back(b);
    if (!b->IsDie) EnemyPosList.emplace_back(b);
  }
  const qm::Vec3 here = transform()->position();
  for (size_t i = 0; i < EnemyPosList.size(); ++i)
    if ((EnemyPosList[i]->transform()->position() - here).magnitude() < tempDistance) {
      // There is no break, so the last match in the list wins, not the nearest.
      result = static_cast<int>(i);
      isFind = true;
    }
}

void UAVController::Attack() {
  // The target may have died or been removed during the wait after the turn.
  if (!target || target->state == EnemyBase::EnemyState::Die) return;
  Fly(FirePosLeft, FireEffectLeft, bulletLeft, false);
  Fly(FirePosRight, FireEffectRight, bulletRight, true);
  if (!SaveDataCom::Instance().MuteEffect && audioSource) audioSource->Play();
}

void UAVController::Fly(const qm::Handle<qm::Entity>& muzzle, const qm::Handle<qm::Particles>& flash,
                        qm::Handle<qm::Entity>& bullet, bool hits) {
  if (flash) flash->Play();
  qm::Entity* b = ObjectPool::Instance()->GetObj("BulletForPlane");
  if (!b || !muzzle) return;
  bullet = b;
  qm::Transform* t = b->transform();
  // Parented to the muzzle only to start at its position; the later SetParent moves it to
  // FirePointParent so the flight does not follow the barrel.
  t->SetParent(muzzle->transform(), false);
  t->SetLocalPosition({});
  t->SetLocalScale({0, 0, 0});
  qm::TweenScale(t, 1.0f, kGrowTime);
  if (FirePointParent) t->SetParent(FirePointParent->transform(), true);
  const qm::Vec3 aim = AimPoint(*target);
  t->LookAt(aim);
  // The bullet's own component hands it back to the pool; the flight only carries it.
  auto flight = qm::TweenMove(t, aim, kFlightTime);
  if (!hits) return;
  // Target and damage are copied because the drone's own members may change before the bullet
  // arrives 0.1 s later. The handle reads null if the bandit is gone by then.
  qm::Handle<EnemyBase> victim = target;
  const float damage = attack;
  flight.WhenDone([victim, damage] {
    if (victim) victim->Hit(damage, 1, false);
  });
}
