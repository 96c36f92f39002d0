/*
 * Picks the gun offered for coins, draws it on the button and sells it. The choice travels through
 * NowRandomGun in the save record: GetFreshItem writes it, FreshBuyItem draws it and ClickBuy buys
 * it, so a refresh has to come before the first press. A sale raises the gun's price and refreshes
 * the button, which may change the offer. ClickBuy also moves the tutorial on at two of its steps.
 */
#include "merge/QuickBuy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SetFlowTexMaterial.h"
#include "framework/Wallet.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "platform/core/Entity.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

using CompoundInterface::Bow;

namespace {
const qm::Color kBuyGrey(0.55f, 0.55f, 0.55f, 1);
}  // namespace

void QuickBuy::FindBuyParts() {
  // The labels are looked up by child name; one that is not found keeps its handle as it was, and
  // FreshBuyItem tests each before drawing.
  if (!btn_Buy) return;
  qm::Transform* buy = btn_Buy->transform();
  if (qm::Transform* t = buy->Find("Name")) text_Name = t->entity()->Get<qm::Text>();
  if (qm::Transform* t = buy->Find("LevelBg/Text")) text_Lv = t->entity()->Get<qm::Text>();
  if (qm::Transform* t = buy->Find("Image_Buy")) Icon = t->entity()->Get<qm::Image>();
}

void QuickBuy::GetFreshItem() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !quickPool || quickPool->quickBuyPools.empty()) return;
  SaveDataCom& save = SaveDataCom::Instance();
  const int last = static_cast<int>(quickPool->quickBuyPools.size()) - 1;
  // The row follows the best gun level and is held inside the table: level 1 reads row 0, and with
  // 10 rows level 14 reads row 9.
  const std::vector<int>& c =
      quickPool->quickBuyPools[static_cast<size_t>(std::clamp(save.MaxGunLevel - 1, 0, last))].coinsBuy;
  if (c.empty()) return;
  // The list holds levels, while guns are addressed by ID, one lower. The first entry is the
  // starting choice. If it costs 2000 and the second 900, the ratios are about 101.8 (2000 /
  // 19.644) and 96.5 (900 / 9.331), so the second replaces it.
  save.NowRandomGun = c[0] - 1;
  // Each level against the one before it in the list; on equal ratios the later one wins.
  for (size_t i = 1; i < c.size() && i < biNum.size(); ++i)
    if (controller->GunCoinPrice(c[i] - 1) / biNum[i] <= controller->GunCoinPrice(c[i - 1] - 1) / biNum[i - 1])
      save.NowRandomGun = c[i] - 1;
}

void QuickBuy::FreshBuyItem() {
  GetFreshItem();
  const SaveDataCom& save = SaveDataCom::Instance();
  // Read after GetFreshItem, which may just have changed it.
  const int id = save.NowRandomGun;
  ComposeGameController* controller = ComposeGameController::Instance();
  const double price = controller ? controller->GunCoinPrice(id) : 0;
  if (text_BuyMoney) text_BuyMoney->text = ComposeGameController::GetString(price);
  if (controller) {
    if (const Bow* row = controller->GunRow(id)) {
      if (text_Name) text_Name->text = row->name;
      if (text_Lv) text_Lv->text = "Lv." + std::to_string(row->level);
    }
    if (Icon && id >= 0 && id < static_cast<int>(controller->Sprite_Gun.size()))
      Icon->sprite = controller->Sprite_Gun[static_cast<size_t>(id)];
    // The controller gets the same price that the label shows.
    controller->nowBuyMoney = price;
  }
  // Coins exactly equal to the price count as enough.
  ChangeBuySprite(save.CoinsNum >= price);
}

void QuickBuy::ClickBuy() {
  SaveDataCom& save = SaveDataCom::Instance();
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  const bool done = save.HaveComputeEnterGame;
  // At tutorial step 4 the button does nothing until the step has moved on.
  if (!done && controller->NowStep == 4) return;
  // Checked before the purchase is set up, so a full board costs nothing and gives a tip and a
  // sound instead.
  const std::vector<qm::Transform*> free = controller->FreeSpaces();
  if (free.empty()) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::GetNoSpace());
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::BuyFail);
    return;
  }
  const int id = save.NowRandomGun;
  // The gun is placed before the coins are taken.
  Purchase buy(Currency::Coins, controller->GunCoinPrice(id));
  if (buy && controller->bowsManager) {
    // At tutorial step 2 the gun goes to the first free space, named explicitly; otherwise AddBow
    // gets no space from here.
    if (done || controller->NowStep != 2)
      controller->bowsManager->AddBow(id, true);
    else
      controller->bowsManager->AddBow(id, free.front()->entity(), false);
    buy.Pay("快速购买枪械");
    if (AppLogManager* log = AppLogManager::Instance()) {
      gt_get_item item;
      item.item_type = "枪械";
      item.item_name = std::to_string(id) + "级枪";
      item.item_num = 1;
      item.method = "快捷购买枪械";
      log->CallAppLog(item);
    }
    // Raised before the refresh, so that the next choice, the label and the grey state are worked
    // out from the new price.
    controller->RaiseGunPrice(id);
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::StoreBuy);
    FreshBuyItem();
    if (LogServerManager* log = LogServerManager::Instance()) log->LogKuaiSuBuy();
  }
  if (!done) {
    if (controller->NowStep == 2) {
      controller->AdvanceTutorialStep();
      if (LogServerManager* log = LogServerManager::Instance()) log->LogJiaoChengBuy1();
    }
    if (controller->NowStep == 5) controller->AdvanceTutorialStep();
  }
}

void QuickBuy::ChangeBuySprite(bool Big) {
  if (!btn_Buy) return;
  // The lookup asks for the Graphic base, so pictures and text are tinted by the same code; a
  // missing part is skipped.
  for (const char* part : {"Image", "Text", "Image_Buy"}) {
    qm::Transform* child = btn_Buy->transform()->Find(part);
    if (!child) continue;
    if (auto* graphic = child->entity()->Get<qm::Graphic>()) graphic->color = Big ? qm::Color::white() : kBuyGrey;
  }
  if (qm::Transform* image = btn_Buy->transform()->Find("Image"))
    if (auto* flow = image->entity()->Get<SetFlowTexMaterial>()) {
      // The flowing texture stops with the grey look and runs again once the price can be paid.
      if (Big)
        flow->ResumeFlow();
      else
        flow->PauseFlow();
    }
}
