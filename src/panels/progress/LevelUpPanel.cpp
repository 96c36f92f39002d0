/*
 * Decides which gun goes on the kept space when a better one is offered for a purchase. OnEnter
 * fills the two sides from the controller's LeftId and RightId, and the answers all meet in
 * Settle, which places the gun. The flag open_ ties the paths together: OnEnter sets it, Settle
 * clears it, and the click handlers, the video callback and OnExit act only while it is set.
 * Settle therefore has to run before CloseSelf, or OnExit could place a second gun.
 */
#include "panels/progress/LevelUpPanel.h"

#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "platform/core/Entity.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"

using qm::Entity;


void LevelUpPanel::Start() {
  using popup::OnPress;
  OnPress(btn_Close, this, &LevelUpPanel::ClickClose);
  OnPress(btn_Get, this, &LevelUpPanel::ClickGet);
  OnPress(btn_Free, this, &LevelUpPanel::ClickFree);
  events_.Add(ComEventTypeEnum::BuyFreeLevelUpAdCallBack, this, &LevelUpPanel::AdCallBack);
}

void LevelUpPanel::OnDestroy() {
  events_.Clear();
}

void LevelUpPanel::OnEnter() {
  PanelBase::OnEnter();
  open_ = true;
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  // Fetched on the first opening that finds a controller and kept for the later ones.
  if (!bowsPool) bowsPool = controller->bowsPool;
  FillSide(controller->LeftId, LeftImage.get(), text_LeftName.get(), text_LeftLv.get(), image_LeftLv.get());
  FillSide(controller->RightId, RightImage.get(), text_RightName.get(), text_RightLv.get(), image_RightLv.get());
  PlayAdButtonAnimation(btn_Free.get());
  qm::Trace::Log(std::to_string(SaveDataCom::Instance().PlayerLevel));
  qm::Trace::Log("ComposeGameController.Instance.LeftId" + std::to_string(controller->LeftId));
}

void LevelUpPanel::FillSide(int id, qm::Image* picture, qm::Text* name, qm::Text* level, qm::Image* frame) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !bowsPool || id < 0 || id >= static_cast<int>(bowsPool->allBows.size())) return;
  // Level and frame come from the row of `id`, but name and picture from the index GetImageId
  // gives, which is checked against each list separately.
  const int shown = ComposeGameController::GetImageId(id, false);
  const CompoundInterface::Bow& row = bowsPool->allBows[static_cast<size_t>(id)];
  if (level) level->text = std::to_string(row.level);
  if (name && shown < static_cast<int>(bowsPool->allBows.size()))
    name->text = bowsPool->allBows[static_cast<size_t>(shown)].name;
  // Levels count from 1 and masks from 0, so a level 7 gun asks for mask 6.
  if (frame) frame->sprite = controller->GetGunLevelMask(row.level - 1);
  if (picture && shown < static_cast<int>(controller->Sprite_Gun.size()))
    picture->sprite = controller->Sprite_Gun[static_cast<size_t>(shown)];
}

void LevelUpPanel::Settle(int id, bool box) {
  // Cleared before anything else, so that neither a later reward nor OnExit settles the same offer
  // again.
  open_ = false;
  video_.Withdraw();
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  Entity* space = controller->occuedSpace.get();
  if (box)
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItemWithBox, id, space, 1);
  else if (controller->bowsManager)
    controller->bowsManager->AddBow(id, space, true);
  controller->OfferFreeLevelUp(controller->LeftId, controller->RightId, nullptr, controller->isStoreBuy);
}

// isStoreBuy decides how the bought gun arrives: true broadcasts AddItemWithBox, false goes
// straight to AddBow. The upgrade paths pass false.
void LevelUpPanel::Keep() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (controller) Settle(controller->LeftId, controller->isStoreBuy);
}

void LevelUpPanel::ClickClose() {
  if (!open_) return;
  Keep();
  if (AppLogManager* log = AppLogManager::Instance()) {
    gt_button_click record;
    record.method = "关闭";
    record.position = "升级枪械界面";
    log->CallAppLog(record);
  }
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void LevelUpPanel::ClickGet() {
  ComposeGameController* controller = ComposeGameController::Instance();
  // Spend stands last in the condition, so the 3 diamonds are asked for only when the offer is
  // open and a controller exists; a refused payment leaves the offer open.
  if (!open_ || !controller || !Wallet::Spend(Currency::Diamonds, kUpgradePrice, "枪械升级")) return;
  Settle(ComposeGameController::GetImageId(controller->RightId, false), false);
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void LevelUpPanel::ClickFree() {
  // Only asks: the offer stays open until AdCallBack, and any other answer in the meantime
  // withdraws the request through Settle.
  if (open_) video_.Ask(kVideoCode);
}

void LevelUpPanel::AdCallBack() {
  ComposeGameController* controller = ComposeGameController::Instance();
  // TakeReward is tested first, so it is called on every broadcast, even after the offer was
  // settled.
  if (!video_.TakeReward() || !open_ || !controller) return;
  qm::Trace::Log(std::to_string(controller->RightId));
  Settle(controller->RightId, false);
  CloseSelf();
}

// Closed without an answer (its backdrop, a pop from elsewhere): the bought gun is kept.
void LevelUpPanel::OnExit() {
  // An answered offer arrives here with open_ already false, so only an unanswered one reaches
  // Keep.
  PanelBase::OnExit();
  if (open_) Keep();
}
