/*
 * Compares claim days kept in SaveDataCom with the present date and clears or offers whatever is
 * due again. MissionDayTick calls ResetMission when the date changes, while RedPointTick works on
 * a timer of its own and ends with a broadcast. CheckShowPetPanel heeds the offline popup only if
 * WaitFor was called before it.
 */
#include "merge/DailyResets.h"

#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/OfflinePay.h"
#include "platform/io/DateTime.h"

namespace {
constexpr double kRedPointSeconds = 30;
constexpr int kDroneDaysOffered = 2;  // above this the drone gift is done
}  // namespace

void DailyResets::ResetMission() {
  SaveDataCom& save = SaveDataCom::Instance();
  const qm::DateTime now = qm::DateTime::Now();
  // Only claimed tasks start again; progress towards an unclaimed reward is carried into the next
  // day.
  if (save.HaveGetMergeReward && IsNewCalendarDay(save.LastGetMergeRewardDay, now)) {
    save.HaveGetMergeReward = false;
    save.MergeTimes = 0;
  }
  if (save.HaveGetWatchAdReward && IsNewCalendarDay(save.LastGetVideoRewardDay, now)) {
    save.HaveGetWatchAdReward = false;
    save.WatchAdTimes = 0;
  }
}

void DailyResets::MissionDayTick() {
  const qm::DateTime now = qm::DateTime::Now();
  // Day numbers stay below 1000, so years cannot collide: 31 December 2025 gives 2025365 and the
  // next day 2026001.
  const int day = now.Year() * 1000 + now.DayOfYear();
  if (day == missionDay_) return;
  // The first call merely records the day.
  if (missionDay_ >= 0) ResetMission();
  missionDay_ = day;
}

void DailyResets::ResetDailyAD() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (IsNewCalendarDay(save.LastGetDailyRewardDay, qm::DateTime::Now())) save.AdGiftIndex = 1;
}

// The year counts in the day test.
void DailyResets::CheckShowPetPanel() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if ((offline_ && offline_->is_show_offline) || save.SignPetWolfDay > kDroneDaysOffered) return;
  GameManager* game = GameManager::Instance.get();
  if (!game || game->isHaveShowWuRenJiPanel) return;
  if (!IsNewCalendarDay(save.LastSignWolfDay, qm::DateTime::Now()) || save.NowLevel <= 0 || !save.HaveComputeEnterGame)
    return;
  game->isHaveShowWuRenJiPanel = true;
  PanelManager::Instance()->PushPanel(ComPanelType::WuRenJiPanel);
}

void DailyResets::RedPointTick(double dt) {
  if (isOpenRed) return;
  redPointTime += dt;
  if (redPointTime < kRedPointSeconds) return;
  redPointTime = 0;
  if (!IsNewCalendarDay(SaveDataCom::Instance().LastSignInDay, qm::DateTime::Now())) return;
  // Ends the checks for this object, so the broadcast goes out once.
  isOpenRed = true;
  ComEventCenter::Broadcast(ComEventTypeEnum::setRedPoint, true);
}
