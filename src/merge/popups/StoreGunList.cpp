/*
 * Makes one row per gun of the bows table and sells guns through the rows' buttons. A row's
 * position in weaponList is its gun id, and its level is that id plus one. ShowOffer shows the
 * price child that applies, and btnClick later reads which one is shown to choose the payment, so
 * the row itself holds the state. A video purchase is split in two: btnClick notes the gun in
 * adNum, and CallBack delivers it when the reward comes.
 */
#include "merge/popups/StoreGunList.h"

#include <optional>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/ListRows.h"
#include "merge/popups/StoreLooks.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

using qm::Entity;
using StoreRows::GunOffer;
using StoreRows::Look;
using StoreRows::Price;
using namespace rows;

namespace {
constexpr const char* kDiamonds = "BuyButton/DiamondImage";
constexpr const char* kDiamondsText = "BuyButton/DiamondImage/BuyDiamondText";
constexpr const char* kFree = "BuyButton/FreeImage";


// What a coin row charges now (nothing to show without the controller).
double CoinPrice(int id) {
  const ComposeGameController* controller = ComposeGameController::Instance();
  return controller ? controller->GunCoinPrice(id) : 0;
}

void StoreTip(const std::string& text) { ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, text); }

void LogGunItem(int id, const std::string& method) {
  AppLogManager* log = AppLogManager::Instance();
  if (!log) return;
  gt_get_item item;
  item.item_type = "枪械";
  item.item_name = std::to_string(id) + "级枪";
  item.method = method;
  item.item_num = 1;
  log->CallAppLog(item);
}

LogServerManager* Attribution() { return LogServerManager::Instance(); }
}  // namespace

// The tables come first because SetWeaponPanel does nothing without bowsPool. The levels are noted
// after the rows are made, so the next FreshWeapon has no work until one of them changes.
void StoreGunList::BuildGunTab() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    bowsPool = controller->bowsPool;
    quickBuyPool = controller->QuickBuyPool;
  }
  SetWeaponPanel();
  const SaveDataCom& save = SaveDataCom::Instance();
  LastOpenLevel = save.MaxGunLevel;
  LastOpenCard2Level = save.Card2Level;
}

void StoreGunList::SetWeaponPanel() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!bowsPool || !controller || !weaponContent) return;
  const int best = SaveDataCom::Instance().MaxGunLevel;
  weaponList.clear();
  for (size_t i = 0; i < bowsPool->allBows.size(); ++i) {
    const CompoundInterface::Bow& gun = bowsPool->allBows[i];
    Entity* row = MakeRow(WeaponItem, weaponContent.get(), static_cast<int>(i));
    // Stopping here rather than skipping a row keeps each index in weaponList equal to a gun id.
    if (!row) return;
    SetText(row, "ItemName", gun.name);
    if (auto* icon = ChildOf<qm::Image>(row, "Icon"); icon && i < controller->Sprite_Gun.size())
      icon->sprite = controller->Sprite_Gun[i];
    SetText(row, "ID", std::to_string(gun.level));
    if (auto* band = ChildOf<qm::Image>(row, "IDBG")) band->sprite = controller->GetGunLevelMask(gun.level - 1);
    BindBuy(row, [this](Entity* button) { btnClick(button); });
    weaponList.emplace_back(row);
    // With a best level of 5, id 4 is level 5 and keeps its colours, while id 5 is level 6 and is
    // tinted black. ShowDiscount comes last because it looks at the price child ShowOffer has just
    // shown.
    const int level = static_cast<int>(i) + 1;
    ShowOffer(row, static_cast<int>(i), StoreRows::OfferOf(level, best, quickBuyPool.get()));
    TintBlack(row, "Icon", level > best);
    ShowDiscount(row);
  }
}

void StoreGunList::ShowOffer(Entity* row, int id, const GunOffer& offer) {
  Show(row, kCoins, offer.price == Price::Coins);
  Show(row, kDiamonds, offer.price == Price::Diamonds);
  Show(row, kFree, offer.price == Price::Free);
  // Despite its name, this child is the dark overlay with the padlock, so it shows when the offer
  // is locked.
  Show(row, "Unlocked", offer.locked);
  if (offer.price == Price::Coins) SetText(row, kCoinsText, ComposeGameController::GetString(CoinPrice(id)));
  if (const CompoundInterface::Bow* gun = bowsPool ? bowsPool->Row(id) : nullptr; offer.price == Price::Diamonds && gun)
    SetText(row, kDiamondsText, std::to_string(gun->diamondPrice));
  // Look::Keep leaves the pointer null, and the button then keeps the picture it already has.
  const qm::Sprite* look = nullptr;
  switch (offer.look) {
    case Look::Keep: break;
    case Look::Gold: look = &looks().GoldSprite; break;
    case Look::Diamond: look = &looks().DiamondSprite; break;
    case Look::Ad: look = &looks().AdSprite; break;
    case Look::Locked: look = &looks().LockSprite1; break;
  }
  if (auto* button = ChildOf<qm::Image>(row, kButton); button && look) button->sprite = *look;
}

void StoreGunList::ShowDiscount(Entity* row) {
  const ComposeGameController* controller = ComposeGameController::Instance();
  const CompoundInterface::BuffCard* card = controller ? controller->DiscountCard() : nullptr;
  // A row that shows neither coins nor diamonds hides the badge even when there is a discount
  // card.
  const bool priced = Shown(row, kCoins) || Shown(row, kDiamonds);
  Show(row, "DiscountBg", card && priced);
  if (card && priced) SetText(row, "DiscountBg/Text", "CUT PRICE" + PercentText(card->discount) + "%");
}

void StoreGunList::FreshWeapon() {
  const SaveDataCom& save = SaveDataCom::Instance();
  // A change of coin price alone does not get past this test, which is why RefreshGunTab also
  // calls FreshPrices.
  if (save.MaxGunLevel == LastOpenLevel && save.Card2Level == LastOpenCard2Level) return;
  // At a best level of 5 this redoes ids 0 to 4, and a level just reached loses its black tint
  // here.
  for (int i = 0; i < save.MaxGunLevel && i < static_cast<int>(weaponList.size()); ++i) {
    Entity* row = weaponList[static_cast<size_t>(i)].get();
    if (!row) continue;
    ShowOffer(row, i, StoreRows::OfferOf(i + 1, save.MaxGunLevel, quickBuyPool.get()));
    TintBlack(row, "Icon", i + 1 > save.MaxGunLevel);
    ShowDiscount(row);
  }
  LastOpenLevel = save.MaxGunLevel;
  LastOpenCard2Level = save.Card2Level;
}

void StoreGunList::FreshPrices() {
  for (size_t i = 0; i < weaponList.size(); ++i)
    if (Entity* row = weaponList[i].get(); row && Shown(row, kCoins))
      SetText(row, kCoinsText, ComposeGameController::GetString(CoinPrice(static_cast<int>(i))));
}

void StoreGunList::FreshStoreCanBuy() {
  // Works only while the gun page is shown, so callers must show WeaponPanel first.
  if (!Open() || !WeaponPanel || !WeaponPanel->shownSelf()) return;
  const double coins = SaveDataCom::Instance().CoinsNum;
  for (size_t i = 0; i < weaponList.size(); ++i) {
    Entity* row = weaponList[i].get();
    if (!row || !Shown(row, kCoins)) continue;
    // Coins equal to the price are enough: 100 coins against a price of 100 give GoldSprite, 99
    // give LockSprite.
    if (auto* button = ChildOf<qm::Image>(row, kButton))
      button->sprite = coins < CoinPrice(static_cast<int>(i)) ? looks().LockSprite : looks().GoldSprite;
  }
}

// The order matters: FreshWeapon may turn rows into coin rows and give them GoldSprite, then
// FreshPrices writes the labels, and FreshStoreCanBuy, last, puts LockSprite on those the player
// cannot pay.
void StoreGunList::RefreshGunTab() {
  FreshWeapon();
  FreshPrices();
  FreshStoreCanBuy();
}

void StoreGunList::ScrollGunsToOpening() {
  if (!weaponContent) return;
  qm::Vec3 p = weaponContent->localPosition();
  weaponContent->SetLocalPosition({p.x, StoreRows::OpeningY(SaveDataCom::Instance().MaxGunLevel, quickBuyPool.get()), p.z});
}

void StoreGunList::btnClick(Entity* button) {
  ComposeGameController* controller = ComposeGameController::Instance();
  const std::optional<int> index = RowIndex(button);
  if (!Open() || !controller || !index || *index < 0 || *index >= static_cast<int>(weaponList.size())) return;
  const int i = *index;
  Entity* row = weaponList[static_cast<size_t>(i)].get();
  const CompoundInterface::Bow* gun = bowsPool ? bowsPool->Row(i) : nullptr;
  if (!row || !gun) return;
  // The shown child decides the currency; a row that shows none of the three ignores the press.
  if (Shown(row, kCoins)) {
    const double price = controller->GunCoinPrice(i);
    Purchase buy(Currency::Coins, price);
    if (!buy) return;
    // The space test stands before Pay, so a full board costs the player nothing.
    if (!controller->HasFreeSpace()) return StoreTip(LoadSceneManager::GetNoSpace());
    buy.Pay("商城购买枪械");
    LogGunItem(i, "金币购买");
    popup::Sound(AudioType::StoreBuy);
    // The local price was read before this raise, so the trade record below holds what was paid,
    // while the label shows what the next press costs.
    controller->RaiseGunPrice(i);
    SetText(row, kCoinsText, ComposeGameController::GetString(controller->GunCoinPrice(i)));
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, i, 1);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
    if (LogServerManager* log = Attribution()) log->LogStoreBuyCoins();
    LogTrade("枪械", "枪械" + std::to_string(i), "金币", price);
    FreshStoreCanBuy();
  } else if (Shown(row, kDiamonds)) {
    Purchase buy(Currency::Diamonds, gun->diamondPrice, ShortTip::NoDiamond);
    if (!buy) return;
    if (!controller->HasFreeSpace()) return StoreTip(LoadSceneManager::GetNoSpace());
    buy.Pay("购买枪械");
    LogGunItem(i, "钻石购买");
    popup::Sound(AudioType::StoreBuy);
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, i, 1);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
    if (LogServerManager* log = Attribution()) log->LogStoreBuyDiamond();
    LogTrade("枪械", "枪械" + std::to_string(i), "钻石", gun->diamondPrice);
  } else if (Shown(row, kFree)) {
    // The space is checked before the video; one that fills during it is waited for.
    if (!controller->HasFreeSpace()) return StoreTip(LoadSceneManager::GetNoSpace());
    // CallBack gets no gun id of its own and reads this one.
    adNum = i;
    video_.Ask(kVideoCode);
  }
}

void StoreGunList::CallBack() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!video_.TakeReward() || !controller) return;
  popup::Sound(AudioType::StoreBuy);
  // The reward is already taken at this point, so a full board queues the gun instead of refusing
  // it as a paid purchase would.
  if (controller->HasFreeSpace())
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, adNum, 1);
  else
    controller->QueueBoughtGun(adNum);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
  LogTrade("枪械", "枪械" + std::to_string(adNum), "广告", 0);
  LogGunItem(adNum, "广告免费");
}
