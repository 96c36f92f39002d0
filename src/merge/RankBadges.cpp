/*
 * Derives the commander-task phase and the rank badge from the saved counters and hands them to
 * the hooks, if set. Nothing is cached here, so both checks have to be called again after the
 * record changes.
 */
#include "merge/RankBadges.h"

#include <string>
#include <vector>

#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "merge/MergeTables.h"
#include "platform/io/Trace.h"

const CompoundInterface::RankTaskData* RankBadges::RankTaskRow(int id) const {
  // IDs start at 1, so ID 1 is row 0; 0 or an ID past the table gives null.
  const auto& pool = tables().RankTaskPool;
  if (!pool || id < 1 || id > static_cast<int>(pool->rankTaskDatas.size())) return nullptr;
  return &pool->rankTaskDatas[static_cast<size_t>(id - 1)];
}

// A saved task id the table does not know counts as no task.
void RankBadges::CheckRankTask() {
  const SaveDataCom& save = SaveDataCom::Instance();
  GameManager* game = GameManager::Instance.get();
  int phase = 0;
  // With 5 times needed, 4 done is phase 3 and 5 done is phase 2.
  if (const CompoundInterface::RankTaskData* row = RankTaskRow(save.RankTaskID))
    phase = save.RankTaskNowNum < row->task_times ? 3 : 2;
  else if (game && game->isCanCheckTask)
    phase = 1;
  if (game) game->TaskRankPhase = phase;
  if (showRankTask) showRankTask(phase);
}

// With every rank reached the top badge stays, so its reward can still be claimed.
void RankBadges::CheckRank() {
  SaveDataCom& save = SaveDataCom::Instance();
  const auto& pool = tables().RankRewardPool;
  if (save.CompleteRankTask == 0 || !pool) {
    if (showRank) showRank(0, false);
    return;
  }
  const auto& ranks = pool->rankRewardDatas;
  // Ends as the number of ranks reached, given thresholds in rising order: for 5, 10 and 20 with
  // 12 tasks completed it is 2.
  size_t index = ranks.size();
  for (size_t i = 0; i < ranks.size(); ++i)
    if (ranks[i].task_times > save.CompleteRankTask) {
      index = i;
      break;
    }
  qm::Trace::Log(std::to_string(save.RankLevel) + " " + std::to_string(index));
  bool dot = false;
  // A missing or short claim list counts as unclaimed, so a newly reached rank shows the dot.
  const std::vector<int>& claimed = save.RankRewardGetList ? *save.RankRewardGetList : std::vector<int>{};
  for (size_t i = 0; i < index; ++i)
    if (i >= claimed.size() || claimed[i] == 0) dot = true;
  if (showRank) showRank(static_cast<int>(index), dot);
}
