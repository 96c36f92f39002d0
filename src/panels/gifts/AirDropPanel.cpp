/*
 * Draws one of two gifts on every opening and pays it for a video or for diamonds. OnEnter calls
 * RandomGift, which keeps the draw in ran and sets the texts and the banner row to match. Reward
 * and ClickGet both end in Pay, which hands out the gift and closes the panel. Close also restarts
 * the wait for the next drop, whether or not a gift was paid.
 */
#include "panels/gifts/AirDropPanel.h"

#include "framework/ComEventCenter.h"
#include "framework/LanguageManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "platform/core/Random.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
constexpr float kBoostSeconds = 60;
constexpr int kFourGuns = 4;
constexpr float kNextDropSeconds = 60;
// The prize-banner rows of the two gifts.
constexpr int kBannerGuns = 1;
constexpr int kBannerIncome = 3;
}  // namespace

void AirDropPanel::Start() {
  popup::OnPress(btn_Close, this, &AirDropPanel::Close);
  popup::OnPress(btn_Ad, this, &AirDropPanel::ClickAd);
  events_.Add(ComEventTypeEnum::AirDropAdGet, this, &AirDropPanel::Reward);
}

void AirDropPanel::OnDestroy() {
  events_.Clear();
}

void AirDropPanel::OnEnter() {
  PanelBase::OnEnter();
  PlayAdButtonAnimation(btn_Ad.get());
  RandomGift();
}

void AirDropPanel::RandomGift() {
  ran = qm::Random::Range(0, 2);
  const bool cn = LanguageManager::isChineseVersion;
  ComposeGameController* controller = ComposeGameController::Instance();
  if (ran == kIncome) {
    if (text_Content) text_Content->text = cn ? "倍收益" : "Times The Income";
    if (text_Content1) text_Content1->text = cn ? "5" : "5 ";
    if (controller) controller->lastReward = kBannerIncome;
  } else {
    if (text_Content) text_Content->text = cn ? "把枪" : "Guns";
    if (text_Content1) text_Content1->text = cn ? "4" : "4 ";
    // The banner row is chosen at the draw, so it has to stay in step with the branch on ran in
    // Pay.
    if (controller) controller->lastReward = kBannerGuns;
  }
}

void AirDropPanel::ClickAd() { video_.Ask(kVideoCode); }

void AirDropPanel::Reward() {
  if (!video_.TakeReward()) return;
  Pay();
}

// Pays the drawn gift, once: the panel closes with it.
void AirDropPanel::Pay() {
  ComposeGameController* controller = ComposeGameController::Instance();
  // Pay closes the panel at its end, so this check keeps a later call from paying the same draw
  // again.
  if (!controller || !PanelManager::Instance()->IsOpen(this)) return;
  // Set before Close, which reads the flag to decide whether to push RewardTipsPanel.
  controller->isReward = true;
  if (ran == kIncome) {
    controller->GrantIncomeBoost(kBoostSeconds);
  } else {
    SaveDataCom::Instance().NeedSendGunNum += kFourGuns;
    controller->Add4Guns();
  }
  Close();
}

void AirDropPanel::ClickGet() {
  // The gift is paid (and the panel closed) before the diamonds are taken.
  Purchase buy(Currency::Diamonds, kDiamondPrice);
  if (!buy || !PanelManager::Instance()->IsOpen(this)) return;
  video_.Withdraw();
  Pay();
  buy.Pay("空投使用");
  popup::Sound(AudioType::Click);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogKongTouClick();
}

void AirDropPanel::Close() {
  video_.Withdraw();
  ComposeGameController* controller = ComposeGameController::Instance();
  if (controller) {
    // The 60 seconds are set before OutWaitToAirDrop is called.
    controller->FreshAirDropTime = kNextDropSeconds;
    controller->OutWaitToAirDrop();
  }
  popup::Sound(AudioType::Click);
  CloseSelf();
  // The reward panel is pushed after CloseSelf, once this panel has been told to close.
  if (controller && controller->isReward) PanelManager::Instance()->PushPanel(ComPanelType::RewardTipsPanel);
}
