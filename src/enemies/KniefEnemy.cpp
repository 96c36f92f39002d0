/*
 * Runs a knife bandit's life: StartUp copies the director's knife points, Run claims one,
 * MoveUpdate brings the bandit there and lands the first stab, and AttackUpdate goes on by timer
 * until death. The player is hurt by the arrival and the timer, not by the clips, whose cues just
 * switch the knife models. Hit hides the knives and arms the refill; DieUpdate then frees the
 * point.
 */
#include "enemies/KniefEnemy.h"

#include "battle/UIManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyObj.h"
#include "framework/PointManager.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"

namespace {
constexpr int kRankTask = 4;
constexpr float kSinkDelay = 1.5f;
}  // namespace

KniefEnemy::KniefEnemy() {
  OnCue("ShowBiShou", [this] { ShowBiShou(); });
  OnCue("ShowZhongJiBiShou", [this] { ShowZhongJiBiShou(); });
  OnCue("ShowXiuXianBiShou", [this] { ShowXiuXianBiShou(); });
}

// Each cue shows one model and hides the other two; a kill hides all three.
void KniefEnemy::Knives(bool held, bool strike, bool idle) {
  EnemyObj* refs = Refs();
  if (!refs) return;
  if (refs->BiShou) refs->BiShou->SetShown(held);
  if (refs->ZhongJiBiShou) refs->ZhongJiBiShou->SetShown(strike);
  if (refs->XiuXianBiShou) refs->XiuXianBiShou->SetShown(idle);
}

void KniefEnemy::ShowBiShou() { Knives(true, false, false); }
void KniefEnemy::ShowZhongJiBiShou() { Knives(false, true, false); }
void KniefEnemy::ShowXiuXianBiShou() { Knives(false, false, true); }

void KniefEnemy::StartUp() {
  WeaponType = "匕首";
  ShowWeapon(WeaponType, "KNIFE", "UI/刀匪");
  BaseStartUp();
  if (EnemyAnimator) {
    EnemyAnimator->Raise("IdelToMove");
    EnemyAnimator->SetNumber("MoveType", 1);
  }
  Speed = 10;
  if (EnemyManager* director = EnemyManager::GetInstance()) KniefPointArray = director->KniefPointArray;
  StartRoutine(Run());
}

PointManager* KniefEnemy::ClaimedPoint() const {
  if (index < 0 || index >= static_cast<int>(KniefPointArray.size())) return nullptr;
  const auto& point = KniefPointArray[static_cast<size_t>(index)];
  return point ? point->Get<PointManager>() : nullptr;
}

qm::Routine KniefEnemy::Run() {
  // Without a free knife point the bandit waits where it spawned and tries again each
  // frame, so a point freed by a death is taken.
  while (!ClaimNext(KniefPointArray, index, Speed)) co_await qm::WaitFrameEnd();
}

void KniefEnemy::MoveUpdate() {
  PointManager* marker = ClaimedPoint();
  if (!marker || !Agent) return;
  SlowOnApproach(marker->transform()->position());
  if (Agent->routePending() || Agent->distanceLeft() > Agent->stopShort) return;
  Agent->turnsBody = false;
  marker->IsEmptyPoint = false;
  transform()->SetEulerAngles({0, marker->transform()->eulerAngles().y, 0});
  if (EnemyAnimator) EnemyAnimator->Raise("MoveToAttack");
  // Leaving Move here makes the arrival a single event, so the first stab lands once; time5 then
  // counts the 3 s to the next.
  state = EnemyState::Attack;
  if (UIManager* hud = UIManager::GetInstance()) hud->SetPlayerBlood(Attack);
}

void KniefEnemy::AttackUpdate() {
  time5 += qm::Time::Delta();
  if (time5 < time6) return;
  time5 = 0;
  qm::MotionPlayer* anim = EnemyAnimator.get();
  // Each 3 s tick is a stab or, at even odds until it is used, the one taunt, which costs the
  // player nothing. For example, arrival at 0 s takes 3 hit points, a taunt at 3 s none and a stab
  // at 6 s another 3.
  if (qm::Random::Range(0, 2) == 1 && !isHaveTiaoXin) {
    isHaveTiaoXin = true;
    const float taunt = static_cast<float>(qm::Random::Range(0, 2));
    if (anim) {
      anim->SetNumber("TiaoXinType", taunt);
      anim->Raise("AttackToTiaoXin");
    }
    return;
  }
  const float stab = static_cast<float>(qm::Random::Range(0, 2));
  if (anim) {
    anim->SetNumber("AttackType", stab);
    anim->Raise("AttackToAttack");
  }
  if (UIManager* hud = UIManager::GetInstance()) {
    hud->SetPlayerBlood(Attack);
    hud->FlashDamagePanels();
  }
}

void KniefEnemy::Hit(float attack, int type, bool) {
  if (!HitSequence(attack, type, false)) return;
  Knives(false, false, false);
  if (Agent) Agent->SetEnabled(false);
  if (EnemyManager* director = EnemyManager::GetInstance()) director->isDie = true;
}

void KniefEnemy::DieUpdate() {
  if (isOnce) return;
  isOnce = true;
  // A bandit killed while its index is still -1 gets no marker here and frees nothing.
  if (PointManager* marker = ClaimedPoint()) marker->IsEmptyPoint = true;
  DiePose(false, kRankTask, kSinkDelay);
}
