/*
 * Adds stamina points for diamonds or for a rewarded video and keeps the daily count of free
 * videos. Both ways end in Refill, followed by a FreshTiLi broadcast. The diamond button pays at
 * once, while the video button only asks for a video and TiLiCallback pays when the event arrives.
 * The allowance lives in the save record, and FreeTimesOn interprets it by calendar day.
 */
#include "panels/gifts/AddTiLiPanel.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

void AddTiLiPanel::Refill(SaveDataCom& save, int points) {
  // The sum is made in double and then saturated, so a very large stored count cannot overflow
  // int. A stored -3 counts as 0, so 5 points give 5.
  save.TiLiCount = SaturateToInt(static_cast<double>(std::max(save.TiLiCount, 0)) + points);
  save.AddTiLiCount = points;
  // Five points move the time back by 1500 seconds, ten by 3000.
  save.TiLiAddTime = save.TiLiAddTime.AddSeconds(-static_cast<double>(points) * kSecondsPerPoint);
}

int AddTiLiPanel::FreeTimesOn(const SaveDataCom& save, const qm::DateTime& now) {
  if (IsNewCalendarDay(save.LastGetTiLiRewardDay, now)) return kDailyVideos;
  return std::clamp(save.TiLiFreeTime, 0, kDailyVideos);
}

void AddTiLiPanel::Start() {
  AppLogManager* log = AppLogManager::Instance();
  // Without a log manager this is false, and the side-by-side buttons are shown.
  const bool layoutA = log && log->GunAbcVersion == "A";
  popup::Show(ZuanShiBtn2, layoutA);
  popup::Show(AdBtn2, layoutA);
  popup::Show(ZuanShiBtn, !layoutA);
  popup::Show(AdBtn, !layoutA);
  popup::OnPress(AdBtn, this, &AddTiLiPanel::ClickAdBtn);
  popup::OnPress(AdBtn2, this, &AddTiLiPanel::ClickAdBtn);
  popup::OnPress(ZuanShiBtn, this, &AddTiLiPanel::ClickZuanShi);
  popup::OnPress(ZuanShiBtn2, this, &AddTiLiPanel::ClickZuanShi);
  popup::OnPress(CloseBtn, this, &AddTiLiPanel::Close);
  events_.Add(ComEventTypeEnum::AddTiLiAdCallBack, this, &AddTiLiPanel::TiLiCallback);
  ComputeTime();
}

void AddTiLiPanel::OnDestroy() {
  events_.Clear();
}

void AddTiLiPanel::ComputeTime() {
  SaveDataCom& save = SaveDataCom::Instance();
  // The result is stored as well as shown. On a new day this writes 4 but leaves
  // LastGetTiLiRewardDay alone; only a paid video moves that day.
  save.TiLiFreeTime = FreeTimesOn(save, qm::DateTime::Now());
  if (!FreeTimeText) return;
  const std::string times = std::to_string(save.TiLiFreeTime);
  if (LanguageManager::isChineseVersion) {
    FreeTimeText->text = "免费次数:" + times;
    FreeTimeText->font = LanguageManager::font;
  } else {
    FreeTimeText->text = "Free Times:" + times;
  }
}

void AddTiLiPanel::ClickZuanShi() {
  if (!Wallet::Spend(Currency::Diamonds, kDiamondPrice, "购买体力", ShortTip::NoDiamond)) return;
  Refill(SaveDataCom::Instance(), kDiamondPoints);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshTiLi);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogBuyTiLi();
}

// The allowance is the day's at the moment of the press and of the payout, so a panel left
// open across midnight offers and pays the new day's four videos.
void AddTiLiPanel::ClickAdBtn() {
  ComputeTime();
  if (SaveDataCom::Instance().TiLiFreeTime > 0) video_.Ask(kVideoCode);
}

void AddTiLiPanel::TiLiCallback() {
  if (!video_.TakeReward()) return;
  SaveDataCom& save = SaveDataCom::Instance();
  const qm::DateTime now = qm::DateTime::Now();
  const int left = FreeTimesOn(save, now);
  if (left <= 0) return;
  save.TiLiFreeTime = left - 1;
  // The day must be stored before ComputeTime runs. After the first video of a day the count is 3;
  // with the old day still in place ComputeTime would put it back to 4.
  save.LastGetTiLiRewardDay = now;
  ComputeTime();
  Refill(save, kVideoPoints);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshTiLi);
}

void AddTiLiPanel::Close() {
  video_.Withdraw();
  popup::Sound(AudioType::Click);
  CloseSelf();
}
