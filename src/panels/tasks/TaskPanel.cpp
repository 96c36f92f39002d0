/*
 * Runs the commander task by GameManager's TaskRankPhase: 1 is an offer, 3 a running task, 2 a
 * reward waiting to be claimed, and declining sets 0. OnEnter picks the views for the phase, and
 * accepting, declining, giving up and claiming each check the phase before they act. The save
 * holds the task's id, its progress and the number of completed tasks, while RandomID holds an
 * offer not yet accepted. Both collect buttons end in Claim, which pays, clears the task and then
 * has the controller check tasks and ranks.
 */
#include "panels/tasks/TaskPanel.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "platform/device/AdSdk.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
constexpr int kDroneTask = 2;    // row of the drone task
constexpr int kNewGunTask = 7;   // row of the new-gun task
// Rows count from 0 and ids from 1, so row 7 and id 8 are the same task.
constexpr int kNewGunTaskId = 8;
constexpr int kNewGunTaskUpTo = 15;  // offered while the best gun is at most this level
constexpr int kDroneOwned = 4;
constexpr double kSecondsPerMinute = 60;

GameManager* Game() { return GameManager::Instance.get(); }
int Phase() { return Game() ? Game()->TaskRankPhase : 0; }
}  // namespace

void TaskPanel::OnCreate() {
  PanelBase::OnCreate();
  // Without a controller the table stays null, Row finds nothing and no offer is drawn.
  if (ComposeGameController* controller = ComposeGameController::Instance()) rankTaskDatas = controller->RankTaskPool;
}

void TaskPanel::Start() {
  using popup::OnPress;
  OnPress(btn_TaskYes, this, &TaskPanel::ClickTaskYes);
  OnPress(btn_TaskNo, this, &TaskPanel::ClickTaskNo);
  OnPress(btn_Close, this, &TaskPanel::Close);
  OnPress(btn_GiveUp, this, &TaskPanel::ClickGiveUp);
  OnPress(btn_GiveUpYes, this, &TaskPanel::ClickGiveUpYes);
  OnPress(btn_GiveUpNo, this, &TaskPanel::HideGiveUp);
  OnPress(btn_GiveUpClose, this, &TaskPanel::HideGiveUp);
  OnPress(btn_Get, this, &TaskPanel::ClickGet);
  OnPress(btn_AdGet, this, &TaskPanel::ClickAdGet);
  events_.Add(ComEventTypeEnum::TaskRewardCallBack, this, &TaskPanel::CallBack);
}

void TaskPanel::OnDestroy() {
  // Drops the listener added in Start, so the event cannot reach a destroyed panel.
  events_.Clear();
}

void TaskPanel::Update() {
  PanelBase::Update();
  SaveDataCom& save = SaveDataCom::Instance();
  if (qm::Input::KeyPressed(qm::KeyCode::H)) save.RankTaskNowNum += 1;
  if (qm::Input::KeyPressed(qm::KeyCode::K)) save.CompleteRankTask += 1;
}

// Null outside the table. With no task saved, RankTaskID is 0, callers ask for row -1 and get
// null.
const CompoundInterface::RankTaskData* TaskPanel::Row(int i) const {
  if (!rankTaskDatas || i < 0 || i >= static_cast<int>(rankTaskDatas->rankTaskDatas.size())) return nullptr;
  return &rankTaskDatas->rankTaskDatas[static_cast<size_t>(i)];
}

// Income times 60 times the row's gold: a TotalMoney of 50 and a gold of 10 give 30000 coins.
double TaskPanel::RewardCoins(const CompoundInterface::RankTaskData& row) const {
  ComposeGameController* controller = ComposeGameController::Instance();
  return controller ? controller->TotalMoney * kSecondsPerMinute * row.gold : 0;
}

// Shows one presenter and hides the others; -1 matches none and hides them all.
void TaskPanel::ShowGirl(int index) {
  for (int i = 0; i < kGirlAnimCount; ++i) popup::Show(GirlAnim[static_cast<size_t>(i)], i == index);
}

void TaskPanel::ShowViews(bool info, bool offer, bool running, bool reward) {
  popup::Show(RankTaskPanel, info);
  popup::Show(BeTaskPanel, offer);
  popup::Show(TaskingPanel, running);
  popup::Show(RewardPanel, reward);
}

void TaskPanel::OnEnter() {
  PanelBase::OnEnter();
  // The offer was closed without an answer, so RandomID and the views stay as they were and the
  // same task is offered again. Only the presenter is drawn anew.
  if (isClose) {
    isClose = false;
    ShowGirl(qm::Random::Range(0, 2));
    return;
  }
  const SaveDataCom& save = SaveDataCom::Instance();
  switch (Phase()) {
    case 1:
      popup::Show(GiveUpPanel, false);
      ShowViews(true, true, false, false);
      RandomTask();
      ShowGirl(qm::Random::Range(0, 2));
      break;
    case 2:
      popup::Show(GiveUpPanel, false);
      ShowViews(false, false, false, true);
      if (const auto* row = Row(save.RankTaskID - 1); row && text_RewardGold)
        text_RewardGold->text = ComposeGameController::GetString(RewardCoins(*row));
      ShowGirl(2 + qm::Random::Range(0, 2));
      // Routines left from an earlier visit are stopped before the button is hidden and its delay
      // starts afresh.
      StopAllRoutines();
      popup::Show(btn_Get, false);
      StartRoutine(DelayShowGetButton(btn_Get));
      PlayAdButtonAnimation(btn_AdGet.get());
      break;
    case 3:
      popup::Show(GiveUpPanel, false);
      ShowViews(true, false, true, false);
      ShowTaskInfo(save.RankTaskID - 1);
      ShowGirl(4);
      break;
    default:
      popup::Show(GiveUpPanel, false);
      break;
  }
}

void TaskPanel::OnExit() {
  ShowGirl(-1);
  PanelBase::OnExit();
}

void TaskPanel::RandomTask() {
  const int n = rankTaskDatas ? static_cast<int>(rankTaskDatas->rankTaskDatas.size()) : 0;
  if (n <= 0) return;
  const SaveDataCom& save = SaveDataCom::Instance();
  RandomID = qm::Random::Range(0, n);
  // Unless SignPetWolfDay is 4, the drone row is drawn again. The loop can end because a table
  // that has row 2 also has rows 0 and 1.
  if (save.SignPetWolfDay != kDroneOwned && n > 1)
    while (RandomID == kDroneTask) RandomID = qm::Random::Range(0, n);
  // At level 15 the task is still offered and asks for gun 16; from 16 on, row 0 takes its place.
  if (save.MaxGunLevel > kNewGunTaskUpTo && RandomID == kNewGunTask) RandomID = 0;
  // Comes last so that it overrides the draw: while RankLevel is 0 the offer is row 0.
  if (save.RankLevel == 0) RandomID = 0;
  ShowTaskInfo(RandomID);
}

// Task 8 names the gun it counts: the one fixed at acceptance while it runs, else the next
// gun after the best one.
void TaskPanel::ShowTaskInfo(int i) {
  const CompoundInterface::RankTaskData* row = Row(i);
  if (!row) return;
  const SaveDataCom& save = SaveDataCom::Instance();
  std::string desc = row->task_desc;
  if (i == kNewGunTask) {
    const bool running = save.RankTaskID == kNewGunTaskId;
    // With a best gun of 12 an offer names level 13, which GunRow finds at index 12.
    const int gunLevel = running ? save.TaskGun : save.MaxGunLevel + 1;
    std::string gun;
    if (ComposeGameController* controller = ComposeGameController::Instance())
      if (const CompoundInterface::Bow* bow = controller->GunRow(gunLevel - 1))
        gun = " Level." + std::to_string(bow->level) + " " + bow->name;
    // The placeholder is removed even when no gun row was found, as the inserted text is then
    // empty.
    if (const size_t at = desc.find("{0}"); at != std::string::npos) desc.replace(at, 3, gun);
  }
  if (text_Desc) text_Desc->text = desc;
  if (text_Target) text_Target->text = row->task_target;
  const int now = save.RankTaskNowNum;
  if (text_Slider) text_Slider->text = "(" + std::to_string(now) + "/" + std::to_string(row->task_times) + ")";
  if (slider) slider->SetValue(row->task_times > 0 ? static_cast<float>(now) / static_cast<float>(row->task_times) : 0);
  if (text_Gold) text_Gold->text = ComposeGameController::GetString(RewardCoins(*row));
}

void TaskPanel::ClickTaskYes() {
  const CompoundInterface::RankTaskData* row = Row(RandomID);
  if (Phase() != 1 || !row) return;
  SaveDataCom& save = SaveDataCom::Instance();
  // OnEnter and Claim read the task back as Row(RankTaskID - 1), so each id in the table must be
  // its row number plus 1.
  save.RankTaskID = row->id;
  if (Game()) Game()->TaskRankPhase = 3;
  // Fixed now, so that a better gun gained during the task does not move the goal.
  if (row->id == kNewGunTaskId) save.TaskGun = save.MaxGunLevel + 1;
  CloseSelf();
}

void TaskPanel::ClickTaskNo() {
  if (Phase() != 1) return;
  if (GameManager* game = Game()) {
    game->isCanCheckTask = false;
    game->TaskRankPhase = 0;
  }
  CloseSelf();
}

void TaskPanel::Close() {
  if (Phase() == 1) isClose = true;
  video_.Withdraw();
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void TaskPanel::ClickGiveUp() {
  popup::Sound(AudioType::Click);
  popup::Show(GiveUpPanel, true);
}

void TaskPanel::ClickGiveUpYes() {
  if (Phase() != 3) return;
  SaveDataCom& save = SaveDataCom::Instance();
  save.RankTaskID = 0;
  // Accepting a task does not reset the progress, so it has to be cleared when a task ends, here
  // and in TaskComplete.
  save.RankTaskNowNum = 0;
  if (Game()) Game()->isCanCheckTask = false;
  CloseSelf();
}

void TaskPanel::HideGiveUp() {
  popup::Sound(AudioType::Click);
  popup::Show(GiveUpPanel, false);
}

// The phase is the guard: once paid the task is gone, so a second press or a late video
// answer during the closing pays nothing.
bool TaskPanel::Claim(int times) {
  SaveDataCom& save = SaveDataCom::Instance();
  const CompoundInterface::RankTaskData* row = Row(save.RankTaskID - 1);
  if (Phase() != 2 || !row || save.RankTaskNowNum < row->task_times) return false;
  CloseSelf();
  ComposeGameController* controller = ComposeGameController::Instance();
  // Coins are paid while `row` still stands for the saved task; TaskComplete then sets the id to
  // 0, for which Row gives null, so a repeated call stops at the check above.
  if (controller) controller->AddCoins(times * RewardCoins(*row));
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
  TaskComplete();
  if (controller) {
    // Both checks follow TaskComplete so that they see the cleared task and the raised count.
    controller->CheckRankTask();
    controller->CheckRank();
  }
  return true;
}

void TaskPanel::TaskComplete() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (LogServerManager* log = LogServerManager::Instance()) {
    switch (save.RankTaskID) {
      case 1: log->LogRankTaskGet1(); break;
      case 2: log->LogRankTaskGet2(); break;
      case 3: log->LogRankTaskGet3(); break;
      case 4: log->LogRankTaskGet4(); break;
      case 5: log->LogRankTaskGet5(); break;
      case 6: log->LogRankTaskGet6(); break;
      case 7: log->LogRankTaskGet7(); break;
      case 8: log->LogRankTaskGet8(); break;
      default: break;
    }
  }
  // This is the count that the rank rows compare with their thresholds. The id is cleared only
  // after the switch above has used it.
  save.CompleteRankTask += 1;
  save.RankTaskID = 0;
  save.RankTaskNowNum = 0;
  if (Game()) Game()->isCanCheckTask = false;
}

void TaskPanel::ClickGet() { Claim(1); }

void TaskPanel::ClickAdGet() {
  if (Phase() != 2) return;
  video_.Ask(kVideoCode);
}

void TaskPanel::CallBack() {
  // The event alone pays nothing: TakeReward has to confirm it, and Claim then checks the phase
  // again.
  if (!video_.TakeReward()) return;
  Claim(2);
}
