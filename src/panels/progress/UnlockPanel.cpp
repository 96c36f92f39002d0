/*
 * Presents the gun of the highest level reached and pays its diamonds. OnEnter takes the level
 * into gunLevel, and FillContent turns it into a table row and a reward. ClickGet pays the reward
 * once and CallBack pays it double after a video; both also select the gun and go through Close,
 * which clears open_ so that an opening pays only once. OnExit does what every closing needs: it
 * moves an unfinished tutorial on and stops the celebration.
 */
#include "panels/progress/UnlockPanel.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
// Decides both the buttons at entry and the tutorial step at exit.
bool TutorialDone() { return SaveDataCom::Instance().HaveComputeEnterGame; }
}  // namespace

void UnlockPanel::Start() {
  using popup::OnPress;
  OnPress(btn_Close, this, &UnlockPanel::ClickGet);
  OnPress(btn_Get, this, &UnlockPanel::ClickGet);
  OnPress(btn_Get1, this, &UnlockPanel::ClickGet);
  OnPress(btn_Ad, this, &UnlockPanel::ClickAd);
  events_.Add(ComEventTypeEnum::UnlockPanelAdCallBack, this, &UnlockPanel::CallBack);
}

void UnlockPanel::OnDestroy() {
  events_.Clear();
}

void UnlockPanel::OnEnter() {
  PanelBase::OnEnter();
  open_ = true;
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!bowsPool && controller) bowsPool = controller->bowsPool;
  // The row is reached through its label, so the label must stay a direct child of the row for the
  // whole row to be hidden.
  qm::Handle<qm::Entity> diamondRow = text_Diamond ? text_Diamond->transform()->parent()->entity() : nullptr;
  const bool done = TutorialDone();
  // During the tutorial only btn_Get1 collects; afterwards the video button takes over and btn_Get
  // follows after a delay.
  popup::Show(btn_Get, false);
  popup::Show(btn_Get1, !done);
  popup::Show(btn_Ad, done);
  popup::Show(diamondRow, done);
  if (done) {
    StartRoutine(DelayShowGetButton(btn_Get));
    PlayAdButtonAnimation(btn_Ad.get());
  }
  // Must be read before FillContent, which works from gunLevel.
  gunLevel = SaveDataCom::Instance().MaxGunLevel;
  FillContent();
  celebration_.Begin(content(), this);
  popup::Sound(AudioType::UnlockGun);
}

void UnlockPanel::FillContent() {
  ComposeGameController* controller = ComposeGameController::Instance();
  // Levels count from 1 and rows from 0: level 7 reads row 6. A level of 0 gives -1 and is turned
  // away below.
  const int id = gunLevel - 1;
  // Zeroed before the checks, so an early return leaves no reward from an earlier opening.
  diamondNum = 0;
  if (!controller || !bowsPool || id < 0 || id >= static_cast<int>(bowsPool->allBows.size())) return;
  diamondNum = bowsPool->allBows[static_cast<size_t>(id)].diamondReward;
  if (text_Diamond) text_Diamond->text = "×  " + std::to_string(diamondNum);
  if (Icon && id < static_cast<int>(controller->Sprite_Gun.size()))
    Icon->sprite = controller->Sprite_Gun[static_cast<size_t>(id)];
  if (text_Level) text_Level->text = std::to_string(gunLevel);
  if (text_Name) text_Name->text = bowsPool->allBows[static_cast<size_t>(ComposeGameController::GetImageId(id, false))].name;
  if (LevelMask) LevelMask->sprite = controller->GetGunLevelMask(id);
}

// Reads MaxGunLevel afresh instead of using gunLevel, and saves the choice before broadcasting it.
void UnlockPanel::SelectNewGun() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.SelectGun = save.MaxGunLevel;
  ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, save.SelectGun);
}

void UnlockPanel::ClickGet() {
  if (!open_) return;
  Close();
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->AddDiamond(diamondNum);
  SelectNewGun();
}

void UnlockPanel::ClickAd() {
  if (!open_) return;
  // Also stops the delayed collect button; open_ stays true so that CallBack can still pay.
  StopAllRoutines();
  video_.Ask(kVideoCode);
}

void UnlockPanel::CallBack() {
  if (!video_.TakeReward() || !open_) return;
  SelectNewGun();
  Close();
  // With a reward of 5 the player gets 10, while the record below says 5.
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->AddDiamond(2 * diamondNum);
  Wallet::Record(Currency::Diamonds, diamondNum, "解锁新枪奖励");  // the record names the single amount
}

// Shared by both ways of collecting. It pays nothing itself; the callers add the diamonds after it
// returns.
void UnlockPanel::Close() {
  open_ = false;
  video_.Withdraw();
  popup::Sound(AudioType::Click);
  CloseSelf();
  ComposeGameController* controller = ComposeGameController::Instance();
  // Both follow-ups go by the level shown in this popup: 7 calls UnlockRotate, while 9, 18 and 36
  // push the rating panel, after this one has been told to close.
  if (gunLevel == kWheelLevel && controller && controller->UIInstance) controller->UIInstance->UnlockRotate();
  if (AsksForRating(gunLevel)) PanelManager::Instance()->PushPanel(ComPanelType::RatePanel);
}

// During the merge tutorial the unlock of the level-2 gun is a step of its own.
void UnlockPanel::OnExit() {
  // Also reached when the popup is closed without a button, so open_ is cleared here again to
  // refuse a late reward.
  PanelBase::OnExit();
  open_ = false;
  if (!TutorialDone()) {
    if (ComposeGameController* controller = ComposeGameController::Instance()) controller->AdvanceTutorialStep();
    if (LogServerManager* log = LogServerManager::Instance()) log->LogXinShouGet2Gun();
  }
  // Stops the timers, so an effect still waiting does not appear after the popup has gone.
  celebration_.End();
}
