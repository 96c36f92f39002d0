/*
 * Runs the two daily tasks and the list of achievements, paying each from counts kept in
 * SaveDataCom. Start binds the buttons and builds the achievement rows from the pool's table;
 * OnEnter redraws both tabs from the record on an opening. A claim checks the record again before
 * paying, then marks itself as taken there and redraws. AchieveList stays in table order while the
 * rows on screen are moved about, so its index is the one that links a row, its table entry and
 * its claimed mark.
 */
#include "panels/tasks/MissionPanel.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "merge/PopupCalls.h"
#include "panels/tasks/RewardRows.h"
#include "platform/io/DateTime.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
// An absent list, or one too short to reach row i, means not claimed; only the value 1 counts as
// claimed.
bool Claimed(size_t i) {
  const auto& list = SaveDataCom::Instance().AchievementGetList;
  return list && i < list->size() && (*list)[i] == 1;
}
void SetFace(const qm::Handle<qm::Entity>& button, const qm::Sprite& sprite) {
  if (auto* image = button ? button->Get<qm::Image>() : nullptr) image->sprite = sprite;
}
// The count is capped for display: 7 done of 5 shows "(5/5)" and a full bar, 2 of 5 sets the bar
// to 0.4. `need` must be above zero, as it is the divisor and the upper bound of the clamp.
void SetBar(const qm::Handle<qm::Slider>& bar, qm::Text* text, int done, int need) {
  const int shown = std::clamp(done, 0, need);
  if (bar) bar->SetValue(static_cast<float>(shown) / static_cast<float>(need));
  if (text) text->text = "(" + std::to_string(shown) + "/" + std::to_string(need) + ")";
}
// The day test again at the moment of paying: a task claimed on an earlier day starts over.
void RollDay() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->ResetMission();
}
}  // namespace

void MissionPanel::Start() {
  if (ComposeGameController* controller = ComposeGameController::Instance())
    achievementPool = controller->AchievementPool;
  using popup::OnPress;
  OnPress(btn_Close, this, &MissionPanel::Close);
  OnPress(btn_Daily, this, &MissionPanel::ClickDaily);
  OnPress(btn_Achievement, this, &MissionPanel::ClickAchievement);
  OnPress(btn_VideoGet, this, &MissionPanel::ClickVideoGet);
  OnPress(btn_MergeGet, this, &MissionPanel::ClickMergeGet);
  // Rows are built only while the content holds fewer children than the table has entries, so a
  // list already filled is not built twice.
  if (achievementPool && AchievementContent &&
      AchievementContent->childCount() < static_cast<int>(achievementPool->achievementDatas.size()))
    BuildAchievements();
}

void MissionPanel::OnEnter() {
  PanelBase::OnEnter();
  ShowDaily();
  qm::Trace::Log(SaveDataCom::Instance().LastGetMergeRewardDay.ToIsoString());
  StartRoutine(rewardrows::ShowListAtTop(AchievementContent));
  // No rows have been built yet, so there is nothing to redraw.
  if (AchieveList.empty()) return;
  // Rebuilt from the present counts. Rows without any progress are passed over before Refresh, and
  // only those with a full bar are kept.
  needFresh.clear();
  for (size_t i = 0; i < AchieveList.size(); ++i)
    if (Progress(i) != 0 && Refresh(i)) needFresh.push_back(AchieveList[i]);
}

// Button colour and visibility answer different questions: colour says whether enough has been
// done, while the claimed flag swaps the button for its "claimed" label.
void MissionPanel::ShowDaily() {
  const SaveDataCom& save = SaveDataCom::Instance();
  SetFace(btn_VideoGet, save.WatchAdTimes >= kVideosNeeded ? BlueSprite : GraySprite);
  SetFace(btn_MergeGet, save.MergeTimes >= kMergesNeeded ? GreenSprite : GraySprite);
  SetBar(Slider_Video, text_VideoPercent.get(), save.WatchAdTimes, kVideosNeeded);
  SetBar(Slider_Merge, text_MergePercent.get(), save.MergeTimes, kMergesNeeded);
  popup::Show(btn_VideoGet, !save.HaveGetWatchAdReward);
  popup::Show(VideoHaveGet, save.HaveGetWatchAdReward);
  popup::Show(btn_MergeGet, !save.HaveGetMergeReward);
  popup::Show(MergeHaveGet, save.HaveGetMergeReward);
}

// The page and its tab face are set from the same test, so they cannot disagree.
void MissionPanel::CLickDailyAndAchieve(int tab) {
  popup::Show(DailyPanel, tab == 1);
  popup::Show(AchievementPanel, tab == 2);
  SetFace(btn_Daily, tab == 1 ? ChooseSprite : UnchooseSprite);
  SetFace(btn_Achievement, tab == 2 ? ChooseSprite : UnchooseSprite);
}

void MissionPanel::ClickAchievement() {
  CLickDailyAndAchieve(2);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogChengjiuOpen();
}

void MissionPanel::ClickVideoGet() {
  // Comes before the record is read, since the day roll can change the counts and flags tested
  // below.
  RollDay();
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.HaveGetWatchAdReward || save.WatchAdTimes < kVideosNeeded) {
    // Redrawn even though nothing is paid, because the day roll may have changed what the tab
    // should show.
    ShowDaily();
    return;
  }
  if (ComposeGameController* controller = ComposeGameController::Instance())
    controller->AddDiamond(kVideoDiamonds, "每日观看广告三次奖励");
  // The day goes in together with the flag: the flag blocks a second claim, the day tells when it
  // was made.
  save.LastGetVideoRewardDay = qm::DateTime::Now();
  save.HaveGetWatchAdReward = true;
  ShowDaily();
  if (LogServerManager* log = LogServerManager::Instance()) log->LogTaskGet1();
}

void MissionPanel::ClickMergeGet() {
  // Same order as the video task: roll the day, test, pay, mark as taken, redraw.
  RollDay();
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.HaveGetMergeReward || save.MergeTimes < kMergesNeeded) {
    ShowDaily();
    return;
  }
  if (ComposeGameController* controller = ComposeGameController::Instance())
    controller->AddCoins(kMergeCoins, "合成每日任务");
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
  save.LastGetMergeRewardDay = qm::DateTime::Now();
  save.HaveGetMergeReward = true;
  ShowDaily();
  popup::Sound(AudioType::Medal);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogTaskGet2();
}

// unlockLevel counts from 1 and the tallies from 0, so level 3 reads tallies[2]. Rows with the
// same unlockLevel share one tally and differ only in the number they need. A missing table, tally
// list or entry counts as no progress.
int MissionPanel::Progress(size_t i) const {
  if (!achievementPool || i >= achievementPool->achievementDatas.size()) return 0;
  const auto& tallies = SaveDataCom::Instance().AchievementNumList;
  const int level = achievementPool->achievementDatas[i].unlockLevel;
  if (!tallies || level < 1 || static_cast<size_t>(level - 1) >= tallies->size()) return 0;
  return (*tallies)[static_cast<size_t>(level - 1)];
}

// Returns whether the bar is full even for a claimed row, so callers that pay must ask Claimed as
// well. A claimed row keeps its button face as it is.
bool MissionPanel::Refresh(size_t i) {
  const qm::Entity* row = i < AchieveList.size() ? AchieveList[i].get() : nullptr;
  if (!row || !achievementPool || i >= achievementPool->achievementDatas.size()) return false;
  const bool full = rewardrows::ShowProgress(row, Progress(i), achievementPool->achievementDatas[i].getNum);
  if (!Claimed(i))
    if (auto* face = rows::ChildOf<qm::Image>(row, rewardrows::kButton)) face->sprite = full ? BlueSprite : GraySprite;
  return full;
}

// Ready rows first, then those in progress, then the claimed ones, each in table order.
void MissionPanel::BuildAchievements() {
  AchieveList.clear();
  needFresh.clear();
  const auto& table = achievementPool->achievementDatas;
  std::vector<qm::Handle<qm::Entity>> claimed;
  for (size_t i = 0; i < table.size(); ++i) {
    const CompoundInterface::AchievementData& data = table[i];
    // The row is made with its table index, which GetAchievement reads back from the pressed
    // button. Moving rows on screen later therefore doesn't change which entry they stand for.
    qm::Entity* row = rows::MakeRow(AchievementItem, AchievementContent.get(), static_cast<int>(i));
    if (!row) return;
    rewardrows::Fill(row, data.efforDesc, data.name, data.diamond);
    rewardrows::BindClaim(row, this, &MissionPanel::GetAchievement);
    AchieveList.emplace_back(row);
    // Stars 1 to 5 use icons 0 to 4: starNum 3 takes StarArray[2]. A number above 5 falls back to
    // the first icon, and one below 1 leaves the row's icon alone.
    if (data.starNum >= 1 && !StarArray.empty())
      rewardrows::SetIcon(row, StarArray[data.starNum <= 5 ? static_cast<size_t>(data.starNum - 1) : 0]);
    const bool full = rewardrows::ShowProgress(row, Progress(i), data.getNum);
    rewardrows::ShowClaim(row, Claimed(i), full, BlueSprite, GraySprite);
    if (full) needFresh.emplace_back(row);
    if (Claimed(i)) claimed.emplace_back(row);
  }
  // A claimed row with a full bar is in needFresh too, so the claimed ones must be moved last.
  // With row 0 in progress, 1 and 3 ready and 2 claimed, this loop gives 1, 2, 3, 0 and the next
  // one 1, 3, 0, 2.
  for (size_t k = 0; k < needFresh.size(); ++k)
    if (needFresh[k]) needFresh[k]->transform()->SetIndexInParent(static_cast<int>(k));
  for (const auto& row : claimed)
    if (row) row->transform()->MoveToLast();
}

void MissionPanel::GetAchievement(qm::Entity* button) {
  const std::optional<int> index = rows::RowIndex(button);
  if (!index || *index < 0 || *index >= static_cast<int>(AchieveList.size()) || !achievementPool) return;
  const auto i = static_cast<size_t>(*index);
  // Refresh also returns false when the row no longer exists, so `row` further down can be used
  // without a test.
  if (Claimed(i) || !Refresh(i)) return;
  SaveDataCom& save = SaveDataCom::Instance();
  const int diamonds = achievementPool->achievementDatas[i].diamond;
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->AddDiamond(diamonds, "成就奖励");
  // The list is optional and may be shorter than the table. It grows just far enough: claiming row
  // 4 with two entries makes five, the new ones starting at 0, unclaimed.
  if (!save.AchievementGetList) save.AchievementGetList.emplace();
  if (save.AchievementGetList->size() <= i) save.AchievementGetList->resize(i + 1, 0);
  (*save.AchievementGetList)[i] = 1;
  qm::Entity* row = AchieveList[i].get();
  rewardrows::ShowClaim(row, true, true, BlueSprite, GraySprite);
  // Keeps the order BuildAchievements set up, with claimed rows at the end.
  row->transform()->MoveToLast();
  popup::Sound(AudioType::Medal);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogChengjiuGet();
}

void MissionPanel::Close() {
  // The list is hidden on leaving; OnEnter hands it to ShowListAtTop on the next opening.
  if (AchievementContent) AchievementContent->entity()->SetShown(false);
  popup::Sound(AudioType::Click);
  CloseSelf();
}
