/*
 * Shows the income on offer, passes the ad press on to the HUD, and closes once the HUD reports
 * the payout.
 */
#include "panels/gifts/PigPanel.h"

#include <utility>

#include "framework/ComEventCenter.h"
#include "framework/PanelManager.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/PopupCalls.h"
#include "platform/ui/UI.h"

namespace {
ComposeUIManager* Hud() {
  ComposeGameController* controller = ComposeGameController::Instance();
  return controller ? controller->UIInstance.get() : nullptr;
}
}  // namespace

void PigPanel::Start() {
  popup::OnPress(btn_Close, this, &PigPanel::Close);
  popup::OnPress(btn_AdGet, this, &PigPanel::Ad);
  events_.Add(ComEventTypeEnum::CunQianAdCallBack, this, &PigPanel::CunQianRewardCallBack);
}

void PigPanel::OnDestroy() {
  events_.Clear();
}

void PigPanel::OnEnter() {
  PanelBase::OnEnter();
  ComposeGameController* controller = ComposeGameController::Instance();
  // The amount is TotalMoney times 3600, so 5 gives 18000 before formatting; without a controller
  // it shows 0.
  if (text_Gold) text_Gold->text = ComposeGameController::GetString(controller ? controller->TotalMoney * 3600 : 0);
  PlayAdButtonAnimation(btn_AdGet.get());
}

// A press while the popup closes (after its payout) asks for nothing.
void PigPanel::Ad() {
  if (!PanelManager::Instance()->IsOpen(this)) return;
  if (ComposeUIManager* hud = Hud()) hud->AskCunQianVideo();
}

void PigPanel::CunQianRewardCallBack() {
  ComposeUIManager* hud = Hud();
  // Reading and clearing CunQianPaid in one step lets one payout close the popup once; an event
  // without a payout leaves it open.
  if (!hud || !std::exchange(hud->CunQianPaid, false)) return;
  CloseSelf();
}

void PigPanel::Close() {
  // The request is held by the HUD, so closing by hand has to withdraw it there.
  if (ComposeUIManager* hud = Hud()) hud->CunQianVideo.Withdraw();
  popup::Sound(AudioType::Click);
  CloseSelf();
}
