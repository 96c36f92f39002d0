/*
 * Charges for a wheel spin, draws the prize, turns the wheel to it and pays. A paid press or a
 * finished video leads to Rotate, which settles the price, draws a row and starts Spin; Spin ends
 * in GetReward, which pays through Pay and opens the reward view. isRotate stays true from the
 * charge to the payout and blocks a second spin and closing. The video pool lives in the save as a
 * count and the moment it is full; the countdown is a local copy, set by ResetRotateTimes and run
 * down by Update.
 */
#include "panels/wheel/RotateWheelPanel.h"

#include <cstdio>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "panels/wheel/WheelPool.h"
#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/io/Trace.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
// The prizes of the wheel's rows 2, 3 and 5.
constexpr int kPrizeDiamonds = 20;
constexpr float kPrizeBoostSeconds = 60;
constexpr float kPrizeSpeedUpSeconds = 150;

void Tip(const std::string& text) { ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, text); }

// A negative span reads as 00:00:00, and hours are not wrapped into days: 3725 seconds give
// 01:02:05.
std::string Clock(qm::TimeSpan span) {
  const long total = std::max(0L, static_cast<long>(span.TotalSeconds()));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}
}  // namespace

void RotateWheelPanel::Start() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) pool = controller->LuckyWheelPool;
  if (Wheel && pool) {
    // Segments and prizes are paired by child order. A segment without a label still uses up its
    // index, so later labels keep their own prize.
    size_t i = 0;
    for (qm::Transform* segment : Wheel->children()) {
      if (i >= pool->luckyWheelDatas.size()) break;
      if (qm::Transform* label = segment->Find("Text"))
        if (auto* text = label->entity()->Get<qm::Text>()) text->text = pool->luckyWheelDatas[i].prize;
      ++i;
    }
  }
  using popup::OnPress;
  OnPress(btn_Close, this, &RotateWheelPanel::Close);
  OnPress(btn_Get, this, &RotateWheelPanel::RotatePaid);
  OnPress(btn_Free, this, &RotateWheelPanel::WatchVideo);
  OnPress(btn_CloseReward, this, &RotateWheelPanel::CloseRewardPanel);
  OnPress(btn_GeteReward, this, &RotateWheelPanel::CloseRewardPanel);
  events_.Add(ComEventTypeEnum::RotateAdCallBack, this, &RotateWheelPanel::CallBack);
}

void RotateWheelPanel::OnDestroy() {
  events_.Clear();
}

// Opening recounts the video spins from the moment the pool is full again.
void RotateWheelPanel::OnEnter() {
  PlayAdButtonAnimation(btn_Free.get());
  PanelBase::OnEnter();
  SaveDataCom& save = SaveDataCom::Instance();
  const qm::DateTime now = qm::DateTime::Now();
  // The clamp comes first, so that the count and the countdown start from the same bounded moment.
  // With the pool full in 20 hours, three spins are missing, none is left and the next is 4 hours
  // away.
  save.RotateAddTime = wheel::ClampFullAt(save.RotateAddTime, now);
  save.RotateTimes = wheel::TimesAt(save.RotateAddTime, now);
  ResetRotateTimes();
}

void RotateWheelPanel::OnExit() {
  PanelBase::OnExit();
  UpdateTimeText = false;
  if (SaveDataCom::Instance().RotateTimes > 0) return;
  if (qm::Entity* hud = qm::Entity::Find("Canvas/Compose"))
    if (qm::Transform* free = hud->transform()->Find("UI/btn_RotateWheel/Free")) free->entity()->SetShown(false);
}

void RotateWheelPanel::ShowTimes() {
  if (LastTimes) LastTimes->text = "(" + std::to_string(SaveDataCom::Instance().RotateTimes) + "/3)";
}

void RotateWheelPanel::ResetRotateTimes() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.RotateTimes < wheel::kMaxTimes) {
    m_timeSpan = wheel::CheckTime(save.RotateAddTime - qm::DateTime::Now());
    qm::Trace::Log("wheel: next spin in " + Clock(m_timeSpan));
    UpdateTimeText = true;
  } else {
    // A full pool also pulls its full moment up to now, and a count above the maximum is cut down
    // to it.
    save.RotateTimes = wheel::kMaxTimes;
    save.RotateAddTime = qm::DateTime::Now();
    if (LastTime) LastTime->text = "00:00:00";
    UpdateTimeText = false;
  }
  ShowTimes();
}

void RotateWheelPanel::Update() {
  PanelBase::Update();
  if (qm::Input::KeyPressed(qm::KeyCode::V)) PanelManager::Instance()->PushPanel(ComPanelType::RewardTipsPanel);
  if (!UpdateTimeText) return;
  if (LastTime) LastTime->text = Clock(m_timeSpan);
  time2 += qm::Time::Delta();
  if (time2 <= 1) return;
  time2 = 0;
  m_timeSpan = m_timeSpan - qm::TimeSpan::FromSeconds(1);
  // The span has to fall below zero, so 00:00:00 is shown for a second before the spin is added.
  // ResetRotateTimes then takes the next countdown from the saved full moment, not from this local
  // one.
  if (m_timeSpan.Ticks() >= 0) return;
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.RotateTimes < wheel::kMaxTimes) ++save.RotateTimes;
  ResetRotateTimes();
}

void RotateWheelPanel::WatchVideo() {
  // This only checks the count; the spin is taken off in Rotate, once the video has given its
  // reward.
  if (SaveDataCom::Instance().RotateTimes <= 0) {
    Tip(LoadSceneManager::GetNoFreeTimes());
    return;
  }
  video_.Ask(kVideoCode);
}

// A video that ends while the wheel still turns gets its spin when this one is paid.
void RotateWheelPanel::CallBack() {
  if (!video_.TakeReward()) return;
  if (isRotate) {
    videoSpinDue_ = true;
    return;
  }
  Rotate(true);
}

void RotateWheelPanel::Rotate(bool IsAd) {
  SaveDataCom& save = SaveDataCom::Instance();
  qm::Trace::Log("RotateTimes " + std::to_string(save.RotateTimes));
  // Refused before either kind of payment, so a press during a spin costs nothing.
  if (isRotate) {
    Tip(LoadSceneManager::GetWaitReward());
    return;
  }
  // Without a prize table there is nothing to draw: no spin, nothing spent.
  if (!pool || pool->luckyWheelDatas.empty()) return;
  if (IsAd) {
    if (save.RotateTimes <= 0) {
      Tip(LoadSceneManager::GetNoFreeTimes());
      return;
    }
    const qm::DateTime now = qm::DateTime::Now();
    // Each video spin moves the full moment one period on, counted from now if it has already
    // passed. With 2 spins left and the pool full in 5 hours, it becomes 13 hours: 1 spin left,
    // the next still in 5 hours.
    save.RotateAddTime = (save.RotateAddTime > now ? save.RotateAddTime : now) + qm::TimeSpan::FromSeconds(wheel::kPeriod);
    --save.RotateTimes;
    ResetRotateTimes();
  } else {
    if (!Wallet::Spend(Currency::Diamonds, kSpinPrice, "使用转盘", ShortTip::NoDiamond)) return;
    if (LogServerManager* log = LogServerManager::Instance()) log->LogZhuanPanClick();
  }
  isRotate = true;
  // The turns are relative, so the wheel must start from zero to end at minus the landing angle.
  if (Wheel) Wheel->SetLocalEulerAngles({0, 0, 0});
  std::vector<int> weights;
  for (const auto& row : pool->luckyWheelDatas) weights.push_back(row.probability);
  getRan = qm::Random::Range(1, 101);
  const int row = wheel::DrawRow(weights, getRan);
  // When the weights add up to less than the draw, no row is found and whtchReward keeps its
  // previous value.
  if (row >= 0) {
    whtchReward = row;
    if (ComposeGameController* controller = ComposeGameController::Instance()) controller->lastReward = row;
  }
  const float min = wheel::LandingMin(whtchReward);
  landing = qm::Random::Range(min, min + 56.0f);
  // The 200 shrinking turns average half the first one, so the first is twice the total over 200.
  // A landing of 240 makes 1680 degrees in all and a first turn of 16.8.
  TotalZEuler = (landing + 1440.0f) * 2.0f / 200.0f;
  popup::Sound(AudioType::Rotate);
  StartRoutine(Spin());
}

// Counted in frames whatever the time scale: turns of T, T - step, ... add up to the
// landing angle plus four full turns.
qm::Routine RotateWheelPanel::Spin() {
  // Taken once before the loop, because TotalZEuler itself shrinks with each frame.
  const float step = TotalZEuler / 199.0f;
  while (TotalZEuler > 0) {
    if (Wheel) Wheel->Rotate({0, 0, -TotalZEuler});
    TotalZEuler -= step;
    co_await qm::NextFrame();
  }
  GetReward();
}

void RotateWheelPanel::GetReward() {
  // Cleared first, or the waiting video spin started at the end would be refused.
  isRotate = false;
  ComposeGameController* controller = ComposeGameController::Instance();
  if (controller) controller->isReward = true;
  // The old icon is hidden before Pay, which moves lastOpen to the new row; the text and icon
  // below rely on that new value.
  if (lastOpen >= 0 && lastOpen < static_cast<int>(rewardIconList.size())) popup::Show(rewardIconList[static_cast<size_t>(lastOpen)], false);
  Pay(whtchReward);
  popup::Sound(AudioType::Medal);
  if (textReward && pool && lastOpen < static_cast<int>(pool->luckyWheelDatas.size()))
    textReward->text = pool->luckyWheelDatas[static_cast<size_t>(lastOpen)].prize;
  if (lastOpen < static_cast<int>(rewardIconList.size())) popup::Show(rewardIconList[static_cast<size_t>(lastOpen)], true);
  OpenRewardPanel();
  if (videoSpinDue_) {
    // Cleared before the call, so one waiting video gives one spin.
    videoSpinDue_ = false;
    Rotate(true);
  }
}

void RotateWheelPanel::Pay(int row) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  SaveDataCom& save = SaveDataCom::Instance();
  switch (row) {
    case 0:
    case 4: {
      // 14400 seconds are 4 hours, and six times that is 24. With TotalMoney at 10, row 4 pays
      // 144000 coins and row 0 pays 864000.
      const double coins = controller->TotalMoney * 14400 * (row == 0 ? 6 : 1);
      controller->AddCoins(coins, row == 0 ? "转盘24小时收益" : "转盘4小时收益");
      ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
      break;
    }
    case 1:
      save.NeedSendGunNum += 4;
      controller->Add4Guns();
      break;
    case 2:
      controller->AddDiamond(kPrizeDiamonds, "转盘奖励");
      break;
    case 3:
      controller->GrantIncomeBoost(kPrizeBoostSeconds);
      break;
    case 5:
      controller->GrantSpeedUp(kPrizeSpeedUpSeconds);
      break;
    default:
      return;
  }
  lastOpen = row;
}

void RotateWheelPanel::OpenRewardPanel() {
  popup::Sound(AudioType::Click);
  if (!RewardPanel) return;
  qm::Transform* view = RewardPanel->transform();
  // Stops a closing shrink that may still run, so two tweens do not drive the same scale. The
  // scale is zeroed before showing, which avoids a flash at full size.
  qm::StopTweens(view);
  view->SetLocalScale({0, 0, 0});
  RewardPanel->SetShown(true);
  qm::TweenScale(view, {1, 1, 1}, 0.1f);
}

void RotateWheelPanel::CloseRewardPanel() {
  popup::Sound(AudioType::Click);
  if (!RewardPanel) return;
  qm::Transform* view = RewardPanel->transform();
  qm::StopTweens(view);
  // The callback runs after the shrink and holds a handle, not the panel, so it can test whether
  // the view still exists.
  qm::Handle<qm::Entity> obj = RewardPanel;
  qm::TweenScale(view, {0, 0, 0}, 0.1f).WhenDone([obj] {
    if (obj) obj->SetShown(false);
  });
}

// Closes only the wheel, whatever popup (a fly-in) stands above it.
void RotateWheelPanel::Close() {
  if (isRotate) {
    Tip(LoadSceneManager::GetWaitReward());
    return;
  }
  popup::Sound(AudioType::Click);
  video_.Withdraw();
  CloseSelf();
  ComposeGameController* controller = ComposeGameController::Instance();
  // isReward is set by GetReward, so the tips panel follows once a prize has been won.
  if (controller && controller->isReward) PanelManager::Instance()->PushPanel(ComPanelType::RewardTipsPanel);
}
