/*
 * Credits the offline income through Pay, which is guarded by `unpaid_`: OnEnter sets the flag and
 * the first payment clears it. The collect and close buttons pay the single amount, the video
 * callback the double one, and OnExit the single one if nothing was paid before.
 */
#include "merge/popups/OfflinePanel.h"

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "platform/ui/UI.h"

void OfflinePanel::Start() {
  using popup::OnPress;
  OnPress(btn_Close, this, &OfflinePanel::Close);
  OnPress(btn_Get, this, &OfflinePanel::Get);
  OnPress(btn_Free, this, &OfflinePanel::Free);
  ShowAmount();
  events_.Add(ComEventTypeEnum::OffLineCallBack, this, &OfflinePanel::CallBack);
}

void OfflinePanel::OnDestroy() {
  events_.Clear();
}

void OfflinePanel::ShowAmount() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (text_TotalMoney && controller) text_TotalMoney->text = ComposeGameController::GetString(controller->offlineMoney);
}

// The amount is shown at every opening: the panel is made once per scene and reused.
void OfflinePanel::OnEnter() {
  PanelBase::OnEnter();
  unpaid_ = true;
  ShowAmount();
  // Hidden again at each opening, as the panel is reused and the last opening may have left it
  // shown.
  popup::Show(btn_Get, false);
  StartRoutine(DelayShowGetButton(btn_Get));
  if (!pulsing_) PlayAdButtonAnimation(btn_Free.get());  // keeps pulsing for the scene
  pulsing_ = true;
}

void OfflinePanel::OnExit() {
  PanelBase::OnExit();
  // Does nothing after Close or CallBack, where Pay has already cleared the flag.
  Pay(1);  // closed from elsewhere: the single amount
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->is_show_offline = false;
    controller->CheckShowPetPanel();
  }
}

bool OfflinePanel::Pay(int factor) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!unpaid_ || !controller) return false;
  unpaid_ = false;
  video_.Withdraw();
  const double coins = controller->offlineMoney * factor;
  controller->AddCoins(coins, factor == 1 ? "离线单倍收益" : "离线二倍收益");
  controller->ShowCoinGain(coins);
  return true;
}

void OfflinePanel::Close() {
  if (!Pay(1)) return;
  popup::Sound(AudioType::Click);
  CloseSelf();
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
}

void OfflinePanel::Free() {
  if (!unpaid_) return;
  StopAllRoutines();  // a collect button not shown yet stays hidden
  video_.Ask(kVideoCode);
}

void OfflinePanel::CallBack() {
  // The double must be paid before CloseSelf: an exit that came first would pay the single amount
  // and leave nothing to double.
  if (!video_.TakeReward() || !Pay(2)) return;
  CloseSelf();
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
}
