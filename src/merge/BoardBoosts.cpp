/*
 * Keeps the board's earnings and its two timed boosts, with speed, income and the seconds left all
 * held in the save record. CoinTick is driven by frames, while each boost has a named routine that
 * takes one second off the record per second and undoes the boost at zero. A grant adds seconds,
 * applies the boost and restarts its routine, stopping the old one first so that two never count
 * down the same time.
 */
#include "merge/BoardBoosts.h"

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/BoardIncome.h"
#include "merge/MergeEffects.h"
#include "merge/MergeTables.h"
#include "platform/core/Entity.h"
#include "platform/world/Particles.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"

namespace {
constexpr const char* kSpeedRoutine = "ShowTime";
constexpr const char* kIncomeRoutine = "IncomeUpdate";
const qm::Vec2 kDropCoinsAt{0, 700};
}  // namespace

// The period's remainder is kept, so the coins paid per minute are 60 × the rate shown.
void BoardBoosts::CoinTick(double dt, double perTick, double buyPrice) {
  SaveDataCom& save = SaveDataCom::Instance();
  AddMoneytime += dt;
  // Guards the division below. Time keeps adding up in AddMoneytime even while the speed is zero.
  if (save.speed <= 0) return;
  const double period = 1.0 / save.speed;
  if (AddMoneytime < period) return;
  Wallet::Earn(Currency::Coins, perTick);
  // At speed 2 the period is 0.5 s: a total of 0.6 s pays once and leaves 0.1 s for the next tick.
  // One call pays at most once, so a long frame is caught up over the following ones.
  AddMoneytime -= period;
  ComEventCenter::Broadcast(ComEventTypeEnum::ChangeBuyButtonSprite, save.CoinsNum >= buyPrice);
}

void BoardBoosts::ChangeSpeed(float value) {
  // Stored before the broadcast, so listeners that read the record see the new speed.
  SaveDataCom::Instance().speed = value;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeed);
}

void BoardBoosts::StartSpeedTime() {
  StopSpeedTime();
  host().StartRoutine(kSpeedRoutine, ShowTime());
}

void BoardBoosts::StopSpeedTime() { host().StopRoutine(kSpeedRoutine); }

// Takes the second before it waits: 10 s granted become 9 at once and reach zero after nine waits.
// Starting with nothing left goes below zero, which resets the speed to 1 and the time to 0.
qm::Routine BoardBoosts::ShowTime() {
  for (;;) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.LastSpeedTime -= 1;
    if (save.speed != BoardIncome::kSpeedUp) ChangeSpeed(BoardIncome::kSpeedUp);
    if (save.LastSpeedTime <= 0) {
      ChangeSpeed(1);
      SaveDataCom::Instance().LastSpeedTime = 0;
      co_return;
    }
    co_await qm::WaitSeconds(1);
  }
}

void BoardBoosts::StartIncomeTime() {
  host().StopRoutine(kIncomeRoutine);
  host().StartRoutine(kIncomeRoutine, IncomeUpdate());
  // Sound and falling coins belong to a boost with seconds left; a start with none stays quiet.
  if (SaveDataCom::Instance().LastIncomeTime > 0) {
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Drop);
    PlayDropJinbi(true);
  }
}

void BoardBoosts::StopIncomeTime() {
  PlayDropJinbi(false);
  host().StopRoutine(kIncomeRoutine);
}

// Unlike ShowTime, this does not apply the boost while counting. GrantIncomeBoost raises the
// income, and only the end of the countdown takes the boost off again.
qm::Routine BoardBoosts::IncomeUpdate() {
  for (;;) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.LastIncomeTime -= 1;
    if (save.LastIncomeTime <= 0) {
      save.income = BoardIncome::WithoutIncomeBoost(save.income);
      save.LastIncomeTime = 0;
      ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
      ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
      PlayDropJinbi(false);  // the routine ends here: no need to stop it by name
      co_return;
    }
    co_await qm::WaitSeconds(1);
  }
}

void BoardBoosts::GrantIncomeBoost(float seconds) {
  SaveDataCom& save = SaveDataCom::Instance();
  // Adds to what is left: 30 s remaining and 60 s granted make 90, of which the restarted routine
  // takes one right away.
  save.LastIncomeTime += seconds;
  save.income = BoardIncome::WithIncomeBoost(save.income);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
  StartIncomeTime();
}

void BoardBoosts::GrantSpeedUp(float seconds) {
  SaveDataCom::Instance().LastSpeedTime += seconds;
  ChangeSpeed(BoardIncome::kSpeedUp);
  StartSpeedTime();
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
}

// The clone is made on the first call with on and then kept, hidden between boosts. Switching off
// before it exists does nothing.
void BoardBoosts::PlayDropJinbi(bool on) {
  if (on && !dropCoins_ && effects_ && effects_->DropCoinsParticle.valid() && effects_->ParticlePool) {
    dropCoins_ = qm::CloneTemplate(effects_->DropCoinsParticle, effects_->ParticlePool->transform());
    if (dropCoins_ && dropCoins_->uiTransform()) dropCoins_->uiTransform()->SetAnchorOffset(kDropCoinsAt);
  }
  if (!dropCoins_) return;
  dropCoins_->SetShown(on);
  if (auto* particles = dropCoins_->Get<qm::Particles>()) {
    if (on)
      particles->Play();
    else
      particles->Stop();
  }
}

// Works from the placed pieces and not from save.income, so a running boost does not show in the
// result. The card bonus is a fraction: a sum of 200 with a bonus of 0.1 gives about 220.
double BoardBoosts::FreshRevenue() const {
  const SaveDataCom& save = SaveDataCom::Instance();
  const double sum = BoardIncome::GunsPerSecond(tables().bowsPool.get(), save.SpaceUseList);
  return sum * (1.0f + BoardIncome::CardBonus(tables().card1List, save.Card1Level));
}
