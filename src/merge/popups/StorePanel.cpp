#include "merge/popups/StorePanel.h"

#include <optional>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/UIEventListener.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/ListRows.h"
#include "platform/UI.h"
#include "platform/World.h"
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

ComposeGameController* Controller() { return ComposeGameController::Instance(); }

// What a coin row charges now (nothing to show without the controller).
double CoinPrice(int id) {
  const ComposeGameController* controller = Controller();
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

void StorePanel::Start() {
  if (ComposeGameController* controller = Controller()) {
    bowsPool = controller->bowsPool;
    buffCardPool = controller->BuffCardPool;
    quickBuyPool = controller->QuickBuyPool;
  }
  buff1CardPool.clear();
  buff2CardPool.clear();
  if (buffCardPool)
    for (const CompoundInterface::BuffCard& card : buffCardPool->allCards) {
      if (card.card1 == 1) buff1CardPool.push_back(card);
      if (card.card1 == 2) buff2CardPool.push_back(card);
    }
  using popup::OnPress;
  OnPress(btn_Close, this, &StorePanel::Close);
  qm::Handle<StorePanel> self(this);
  for (auto [button, tab] : {std::pair{btn_Weapon.get(), 1}, std::pair{btn_Privilege.get(), 2}})
    if (button)
      UIEventListener::Get(button)->OnMouseDown.Add([self, tab](Entity*) {
        if (self) self->ChangePanel(tab);
      });
  events_.Add(ComEventTypeEnum::VideoStoreSend, this, &StorePanel::CallBack);
  popup::Show(PrivilegePanel, false);
  SetWeaponPanel();
  SetBuffStore();
  events_.Add(ComEventTypeEnum::FreshStoreCanBuy, this, &StorePanel::FreshStoreCanBuy);
  const SaveDataCom& save = SaveDataCom::Instance();
  LastOpenLevel = save.MaxGunLevel;
  LastOpenCard2Level = save.Card2Level;
}

void StorePanel::OnDestroy() { events_.Clear(); }

// The rows are made when the panel first starts, after this first entry; later entries
// bring them up to date, prices included (a quick buy may have raised one meanwhile).
void StorePanel::OnEnter() {
  PanelBase::OnEnter();
  if (startt) {
    FreshWeapon();
    FreshPrices();
    FreshStoreCanBuy();
  }
  startt = true;
  StopRoutine("waitToSetPos");
  StartRoutine("waitToSetPos", waitToSetPos());
}

void StorePanel::OnExit() { PanelBase::OnExit(); }

bool StorePanel::Open() const { return PanelManager::Instance()->IsOpen(this); }

void StorePanel::Close() {
  if (!Open()) return;
  popup::Show(WeaponPanel, false);
  popup::Show(PrivilegePanel, false);
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void StorePanel::ChangePanel(int whitch) {
  if (!Open()) return;
  WhitchPanel = whitch;
  popup::Show(WeaponPanel, whitch == 1);
  popup::Show(PrivilegePanel, whitch != 1);
  if (auto* image = btn_Weapon ? btn_Weapon->GetComponent<qm::Image>() : nullptr)
    image->sprite = whitch == 1 ? ChooseSprite : UnchooseSprite;
  if (auto* image = btn_Privilege ? btn_Privilege->GetComponent<qm::Image>() : nullptr)
    image->sprite = whitch == 1 ? UnchooseSprite : ChooseSprite;
  popup::Sound(AudioType::Click);
  if (whitch == 1) FreshStoreCanBuy();
  if (whitch == 2)
    if (LogServerManager* log = Attribution()) log->LogCardOpen();
}

qm::Routine StorePanel::waitToSetPos() {
  popup::Show(WeaponPanel, false);
  popup::Show(PrivilegePanel, false);
  co_await qm::WaitSeconds(kOpenDelay);
  popup::Show(WeaponPanel, WhitchPanel == 1);
  popup::Show(PrivilegePanel, WhitchPanel != 1);
  if (privilegeContent) {
    qm::Vec3 p = privilegeContent->localPosition();
    privilegeContent->SetLocalPosition({p.x, 0, p.z});
  }
  if (weaponContent) {
    qm::Vec3 p = weaponContent->localPosition();
    weaponContent->SetLocalPosition({p.x, StoreRows::OpeningY(SaveDataCom::Instance().MaxGunLevel, quickBuyPool.get()), p.z});
  }
  FreshStoreCanBuy();
}

/* GUN TAB */

void StorePanel::SetWeaponPanel() {
  ComposeGameController* controller = Controller();
  if (!bowsPool || !controller || !weaponContent) return;
  const int best = SaveDataCom::Instance().MaxGunLevel;
  weaponList.clear();
  for (size_t i = 0; i < bowsPool->allBows.size(); ++i) {
    const CompoundInterface::Bow& gun = bowsPool->allBows[i];
    Entity* row = MakeRow(WeaponItem, weaponContent.get(), static_cast<int>(i));
    if (!row) return;
    SetText(row, "ItemName", gun.name);
    if (auto* icon = ChildOf<qm::Image>(row, "Icon"); icon && i < controller->Sprite_Gun.size())
      icon->sprite = controller->Sprite_Gun[i];
    SetText(row, "ID", std::to_string(gun.level));
    if (auto* band = ChildOf<qm::Image>(row, "IDBG")) band->sprite = controller->GetGunLevelMask(gun.level - 1);
    BindBuy(row, &StorePanel::btnClick);
    weaponList.emplace_back(row);
    const int level = static_cast<int>(i) + 1;
    ShowOffer(row, static_cast<int>(i), StoreRows::OfferOf(level, best, quickBuyPool.get()));
    TintBlack(row, "Icon", level > best);
    ShowDiscount(row);
  }
}

void StorePanel::ShowOffer(Entity* row, int id, const GunOffer& offer) {
  Show(row, kCoins, offer.price == Price::Coins);
  Show(row, kDiamonds, offer.price == Price::Diamonds);
  Show(row, kFree, offer.price == Price::Free);
  Show(row, "Unlocked", offer.locked);
  if (offer.price == Price::Coins) SetText(row, kCoinsText, ComposeGameController::GetString(CoinPrice(id)));
  if (const CompoundInterface::Bow* gun = bowsPool ? bowsPool->Row(id) : nullptr; offer.price == Price::Diamonds && gun)
    SetText(row, kDiamondsText, std::to_string(gun->diamondPrice));
  const qm::Sprite* look = nullptr;
  switch (offer.look) {
    case Look::Keep: break;
    case Look::Gold: look = &GoldSprite; break;
    case Look::Diamond: look = &DiamondSprite; break;
    case Look::Ad: look = &AdSprite; break;
    case Look::Locked: look = &LockSprite1; break;
  }
  if (auto* button = ChildOf<qm::Image>(row, kButton); button && look) button->sprite = *look;
}

void StorePanel::ShowDiscount(Entity* row) {
  const ComposeGameController* controller = Controller();
  const CompoundInterface::BuffCard* card = controller ? controller->DiscountCard() : nullptr;
  const bool priced = Shown(row, kCoins) || Shown(row, kDiamonds);
  Show(row, "DiscountBg", card && priced);
  if (card && priced) SetText(row, "DiscountBg/Text", "CUT PRICE" + StorePanel::PercentText(card->discount) + "%");
}

void StorePanel::FreshWeapon() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.MaxGunLevel == LastOpenLevel && save.Card2Level == LastOpenCard2Level) return;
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

void StorePanel::FreshPrices() {
  for (size_t i = 0; i < weaponList.size(); ++i)
    if (Entity* row = weaponList[i].get(); row && Shown(row, kCoins))
      SetText(row, kCoinsText, ComposeGameController::GetString(CoinPrice(static_cast<int>(i))));
}

void StorePanel::FreshStoreCanBuy() {
  if (!Open() || !WeaponPanel || !WeaponPanel->activeSelf()) return;
  const double coins = SaveDataCom::Instance().CoinsNum;
  for (size_t i = 0; i < weaponList.size(); ++i) {
    Entity* row = weaponList[i].get();
    if (!row || !Shown(row, kCoins)) continue;
    if (auto* button = ChildOf<qm::Image>(row, kButton))
      button->sprite = coins < CoinPrice(static_cast<int>(i)) ? LockSprite : GoldSprite;
  }
}

void StorePanel::BindBuy(Entity* row, void (StorePanel::*buy)(Entity*)) {
  auto* button = ChildOf<qm::Button>(row, kButton);
  if (!button) return;
  qm::Handle<StorePanel> self(this);
  qm::Handle<Entity> pressed(button->entity());
  button->onClick.AddListener([self, pressed, buy] {
    if (self && pressed) (self.get()->*buy)(pressed.get());
  });
}

void StorePanel::btnClick(Entity* button) {
  ComposeGameController* controller = Controller();
  const std::optional<int> index = RowIndex(button);
  if (!Open() || !controller || !index || *index < 0 || *index >= static_cast<int>(weaponList.size())) return;
  const int i = *index;
  Entity* row = weaponList[static_cast<size_t>(i)].get();
  const CompoundInterface::Bow* gun = bowsPool ? bowsPool->Row(i) : nullptr;
  if (!row || !gun) return;
  if (Shown(row, kCoins)) {
    const double price = controller->GunCoinPrice(i);
    Purchase buy(Currency::Coins, price);
    if (!buy) return;
    if (!controller->HasFreeSpace()) return StoreTip(LoadSceneManager::GetNoSpace());
    buy.Pay("商城购买枪械");
    LogGunItem(i, "金币购买");
    popup::Sound(AudioType::StoreBuy);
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
    adNum = i;
    video_.Ask(kVideoCode);
  }
}

void StorePanel::CallBack() {
  ComposeGameController* controller = Controller();
  if (!video_.TakeReward() || !controller) return;
  popup::Sound(AudioType::StoreBuy);
  if (controller->HasFreeSpace())
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, adNum, 1);
  else
    controller->QueueBoughtGun(adNum);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
  LogTrade("枪械", "枪械" + std::to_string(adNum), "广告", 0);
  LogGunItem(adNum, "广告免费");
}
