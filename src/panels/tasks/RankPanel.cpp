/*
 * Lists the military ranks with their progress and pays each one's diamonds once. Start takes the
 * reward pool from the game controller and builds the rows; from then on row i, rank i and entry i
 * of the saved claim list belong together. Refresh redraws a row from the save data, and OnEnter
 * runs it for every row because the count of completed tasks can have grown between visits.
 * GetReward marks the claim in the save before it redraws.
 */
#include "panels/tasks/RankPanel.h"

#include <string>

#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "merge/PopupCalls.h"
#include "panels/tasks/RewardRows.h"
#include "platform/io/Trace.h"
#include "services/LogServerManager.h"

namespace {
// Entry i is 1 once rank i has been paid. A missing or shorter list counts as unclaimed: with {1,
// 0}, index 0 is claimed, while 1 and everything from 2 on are not.
bool RankClaimed(size_t i) {
  const auto& list = SaveDataCom::Instance().RankRewardGetList;
  return list && i < list->size() && (*list)[i] == 1;
}
}  // namespace

void RankPanel::Start() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) rankReward = controller->RankRewardPool;
  popup::OnPress(btn_Close, this, &RankPanel::Close);
  BuildRows();
}

void RankPanel::BuildRows() {
  if (!rankReward || !AchievementContent) return;
  AchieveList.clear();
  const auto& ranks = rankReward->rankRewardDatas;
  for (size_t i = 0; i < ranks.size(); ++i) {
    qm::Entity* row = rows::MakeRow(AchievementItem, AchievementContent.get(), static_cast<int>(i));
    // Stopping here instead of skipping the rank keeps row and rank indexes equal.
    if (!row) return;
    const std::string times = std::to_string(ranks[i].task_times);
    const std::string need = LanguageManager::isChineseVersion ? "完成指挥官任务" + times + "次"
                                                                : "Complete commander task " + times + " times";
    rewardrows::Fill(row, need, ranks[i].task_desc, ranks[i].diamond);
    rewardrows::BindClaim(row, this, &RankPanel::GetReward);
    // Ranks beyond the end of StarArray keep the icon of the row template.
    if (i < StarArray.size()) rewardrows::SetIcon(row, StarArray[i]);
    AchieveList.emplace_back(row);
    // Refresh looks the row up in AchieveList, so it has to follow the append.
    Refresh(i);
  }
}

bool RankPanel::Refresh(size_t i) {
  const qm::Entity* row = i < AchieveList.size() ? AchieveList[i].get() : nullptr;
  if (!row || !rankReward || i >= rankReward->rankRewardDatas.size()) return false;
  const bool full =
      rewardrows::ShowProgress(row, SaveDataCom::Instance().CompleteRankTask, rankReward->rankRewardDatas[i].task_times);
  rewardrows::ShowClaim(row, RankClaimed(i), full, BlueSprite, GraySprite);
  return full;
}

void RankPanel::OnEnter() {
  PanelBase::OnEnter();
  StartRoutine(rewardrows::ShowListAtTop(AchievementContent));
  if (AchieveList.empty()) return;
  qm::Trace::Log("1111111 " + std::to_string(SaveDataCom::Instance().CompleteRankTask));
  for (size_t i = 0; i < AchieveList.size(); ++i) Refresh(i);
}

void RankPanel::OnExit() {
  PanelBase::OnExit();
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->CheckRank();
}

// Pressing a rank still ahead pays nothing but sets RankLevel, which opens the random offers.
void RankPanel::GetReward(qm::Entity* button) {
  const std::optional<int> index = rows::RowIndex(button);
  if (!index || *index < 0 || *index >= static_cast<int>(AchieveList.size()) || !rankReward) return;
  const auto i = static_cast<size_t>(*index);
  SaveDataCom& save = SaveDataCom::Instance();
  save.RankLevel = *index + 1;
  // Refresh compares the saved count again, so payment does not depend on how the button looked.
  if (RankClaimed(i) || !Refresh(i)) return;
  if (ComposeGameController* controller = ComposeGameController::Instance())
    controller->AddDiamond(rankReward->rankRewardDatas[i].diamond);
  if (!save.RankRewardGetList) save.RankRewardGetList.emplace();
  // Added entries are 0, unclaimed: claiming index 3 with a one-entry list grows it to four and
  // leaves 1 and 2 open.
  if (save.RankRewardGetList->size() <= i) save.RankRewardGetList->resize(i + 1, 0);
  (*save.RankRewardGetList)[i] = 1;
  Refresh(i);
  popup::Sound(AudioType::Medal);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogRankGet(*index);
}

void RankPanel::Close() {
  // ShowListAtTop shows the list again on the next entry.
  if (AchievementContent) AchievementContent->entity()->SetShown(false);
  popup::Sound(AudioType::Click);
  CloseSelf();
}
