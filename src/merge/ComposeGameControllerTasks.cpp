// The controller's checks of the daily tasks, the commander task and the rank badge.
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "platform/DateTime.h"
#include "platform/Trace.h"

// A counter goes back to 0 only when its reward was claimed on another calendar day. Unclaimed
// progress carries over to the next day.
void ComposeGameController::ResetMission() {
  SaveDataCom& save = SaveDataCom::Instance();
  const qm::DateTime now = qm::DateTime::Now();
  if (save.HaveGetMergeReward && IsNewCalendarDay(save.LastGetMergeRewardDay, now)) {
    save.HaveGetMergeReward = false;
    save.MergeTimes = 0;
  }
  if (save.HaveGetWatchAdReward && IsNewCalendarDay(save.LastGetVideoRewardDay, now)) {
    save.HaveGetWatchAdReward = false;
    save.WatchAdTimes = 0;
  }
}

void ComposeGameController::MissionDayTick() {
  const qm::DateTime now = qm::DateTime::Now();
  // Year and day of year make one key that differs across years: day 365 of 2023 is 2023365, the
  // next day 2024001. While missionDay_ is negative the day is only noted, without a reset.
  const int day = now.Year() * 1000 + now.DayOfYear();
  if (day == missionDay_) return;
  if (missionDay_ >= 0) ResetMission();
  missionDay_ = day;
}

// Ids start at 1, so id 1 is row 0, and id 0 gives null. The pointer refers into the table itself.
const CompoundInterface::RankTaskData* ComposeGameController::RankTaskRow(int id) const {
  if (!RankTaskPool || id < 1 || id > static_cast<int>(RankTaskPool->rankTaskDatas.size())) return nullptr;
  return &RankTaskPool->rankTaskDatas[static_cast<size_t>(id - 1)];
}

// A saved task id the table does not know counts as no task.
void ComposeGameController::CheckRankTask() {
  const SaveDataCom& save = SaveDataCom::Instance();
  GameManager* game = GameManager::Instance.get();
  // Phases: 0 no task, 1 none but one may be checked for, 2 target reached, 3 still under way.
  int phase = 0;
  if (const CompoundInterface::RankTaskData* row = RankTaskRow(save.RankTaskID))
    phase = save.RankTaskNowNum < row->task_times ? 3 : 2;
  else if (game && game->isCanCheckTask)
    phase = 1;
  // Without a HUD the phase is left in GameManager instead.
  if (UIInstance) UIInstance->ShowRankTask(phase);
  else if (game) game->TaskRankPhase = phase;
}

// With every rank reached the top badge stays, so its reward can still be claimed.
void ComposeGameController::CheckRank() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.CompleteRankTask == 0 || !RankRewardPool) {
    if (UIInstance) UIInstance->ShowRank(0, false);
    return;
  }
  const auto& ranks = RankRewardPool->rankRewardDatas;
  // The index is the number of ranks reached, given ascending thresholds: with 1, 5, 10 and 6
  // tasks done it is 2.
  size_t index = ranks.size();
  for (size_t i = 0; i < ranks.size(); ++i)
    if (ranks[i].task_times > save.CompleteRankTask) {
      index = i;
      break;
    }
  qm::Trace::Log(std::to_string(save.RankLevel) + " " + std::to_string(index));
  bool dot = false;
  const std::vector<int>& claimed = save.RankRewardGetList ? *save.RankRewardGetList : std::vector<int>{};
  // A reached rank beyond the end of the claimed list counts as unclaimed, so a short or absent
  // list still lights the dot.
  for (size_t i = 0; i < index; ++i)
    if (i >= claimed.size() || claimed[i] == 0) dot = true;
  if (UIInstance) UIInstance->ShowRank(static_cast<int>(index), dot);
}
