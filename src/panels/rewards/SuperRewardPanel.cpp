/*
 * Runs the super reward offer: draws it from the air-drop table, asks for a rewarded video and
 * pays out in stages. ClickGet only requests the video; the payout begins in CallBack, which logs
 * and queues the golden guns and starts Pay for the coins and then the diamonds. paying_ blocks
 * another claim or a close by button while Pay is waiting, and owedDiamonds_ holds the diamonds
 * not yet paid, which OnDestroy credits if Pay never gets that far.
 */
#include "panels/rewards/SuperRewardPanel.h"

#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/RewardLevel.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"

namespace {
constexpr const char* kReason = "超级奖励";


// The super reward is no longer due; its cooldown starts again.
void EndDue() {
  if (GameManager* game = GameManager::Instance.get()) {
    game->SuperReward = false;
    game->SetCheckTime();
  }
}
}  // namespace

void SuperRewardPanel::Start() {
  const AppLogManager* log = AppLogManager::Instance();
  // Only an exact "A" shows btn_Get2; any other value, or no log manager, shows btn_Get. Both lead
  // to ClickGet.
  const bool layoutA = log && log->GunAbcVersion == "A";
  popup::Show(btn_Get2, layoutA);
  popup::Show(btn_Get, !layoutA);
  using popup::OnPress;
  OnPress(btn_Close, this, &SuperRewardPanel::ClickClose);
  OnPress(btn_Get, this, &SuperRewardPanel::ClickGet);
  OnPress(btn_Get2, this, &SuperRewardPanel::ClickGet);
  events_.Add(ComEventTypeEnum::SuperRewardCallBack, this, &SuperRewardPanel::CallBack);
  TotalInit();
}

void SuperRewardPanel::OnDestroy() {
  events_.Clear();
  if (owedDiamonds_ > 0) {
    Wallet::Credit(owedDiamonds_, false);
    owedDiamonds_ = 0;
    SaveManagerCom::Save();
  }
}

// CallBack and Pay use the Gun, Coins and Diamonds stored here, so the player is paid the offer
// that was drawn. Without a controller or its air-drop table the fields stay as they were.
void SuperRewardPanel::TotalInit() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !controller->AirDropPool) return;
  SaveDataCom& save = SaveDataCom::Instance();
  Gun = RewardGunId(controller->AirDropPool->airDropDatas);
  save.SuperRewardGunLevel = Gun;
  Coins = controller->GunCoinPrice(Gun);
  const CompoundInterface::Bow* row = controller->GunRow(Gun);
  Diamonds = row ? row->diamondPrice : 0;
  for (qm::Handle<qm::Image>& image : GunImage)
    if (image && Gun < static_cast<int>(controller->Sprite_Gun.size()))
      image->sprite = controller->Sprite_Gun[static_cast<size_t>(Gun)];
  // The label is one above the gun id, so gun 0 reads "1".
  if (GunLevelText) GunLevelText->text = std::to_string(Gun + 1);
  if (GunLevelImage) GunLevelImage->sprite = controller->GetGunLevelMask(Gun);
  if (CoinNum) CoinNum->text = ComposeGameController::GetString(Coins);
  if (DiamondNum) DiamondNum->text = std::to_string(Diamonds);
}

void SuperRewardPanel::ClickClose() {
  if (paying_ || !PanelManager::Instance()->IsOpen(this)) return;
  video_.Withdraw();
  EndDue();
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->SuperReward();
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void SuperRewardPanel::ClickGet() {
  if (!paying_ && PanelManager::Instance()->IsOpen(this)) video_.Ask(kVideoCode);
}

void SuperRewardPanel::CallBack() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!video_.TakeReward() || paying_ || !controller) return;
  paying_ = true;
  EndDue();
  SaveDataCom& save = SaveDataCom::Instance();
  if (AppLogManager* log = AppLogManager::Instance()) {
    gt_get_item item;
    item.item_type = "枪械";
    item.item_name = std::to_string(Gun) + "级枪";
    item.method = "超级奖励";
    item.item_num = kGoldenGuns;
    log->CallAppLog(item);
  }
  // Added to the count, not assigned, so golden guns still waiting are kept.
  save.NeedSendGoldenGunNum += kGoldenGuns;
  controller->Add5Guns();
  popup::Sound(AudioType::Medal);
  // Stored before Pay starts, so OnDestroy can credit the diamonds if the scene ends during its
  // waits.
  owedDiamonds_ = Diamonds;
  StartRoutine(Pay());
}

qm::Routine SuperRewardPanel::Pay() {
  CloseSelf();
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->AddCoins(Coins, kReason);
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
  // Waits until no panel is left in panelBases, so the coin fly-in or another popup holds the
  // diamonds back. For the same reason Pay closes its own panel first.
  co_await qm::WaitUntil([] { return PanelManager::Instance()->panelBases.empty(); });
  co_await qm::WaitSeconds(kDiamondDelay);
  // Taken and cleared before AddDiamond, so OnDestroy cannot pay the same diamonds again.
  const int diamonds = owedDiamonds_;
  owedDiamonds_ = 0;
  paying_ = false;
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->AddDiamond(diamonds, kReason);
    controller->SuperReward();
  }
}
