// The shop popup of the merge screen, with two tabs. The gun tab has one row per gun
// level, bought for coins at a price that grows with every purchase, for diamonds, free
// for a rewarded video, or locked, as the quick-buy row of the best gun level says; a
// bought gun comes to the board as a bought box. The card tab sells the income cards and
// the discount cards for coins, each chain one card at a time and in order.
//
// Index: scene bindings; state; operations; gun tab; card tab.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "framework/PanelBase.h"
#include "framework/QuickBuyPool.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"
#include "merge/popups/StoreRows.h"
#include "platform/Assets.h"

namespace qm {
class Image;
class Text;
}  // namespace qm

class StorePanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 7;
  static constexpr float kOpenDelay = 0.22f;
  // Parts of a row: its button and the coin price on it.
  static constexpr const char* kButton = "BuyButton";
  static constexpr const char* kCoins = "BuyButton/CoinsImage";
  static constexpr const char* kCoinsText = "BuyButton/CoinsImage/BuyMoneyText";

  /* SCENE BINDINGS */
  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Weapon;     // gun tab
  qm::Handle<qm::Entity> btn_Privilege;  // card tab
  qm::Handle<qm::Entity> WeaponPanel;
  qm::Handle<qm::Entity> PrivilegePanel;
  qm::Prefab WeaponItem;     // gun row
  qm::Prefab PrivilegeItem;  // card row
  qm::Handle<qm::Transform> weaponContent;
  qm::Handle<qm::Transform> privilegeContent;
  qm::Sprite GoldSprite;     // coin price
  qm::Sprite DiamondSprite;  // diamond price
  qm::Sprite AdSprite;       // free for a video
  qm::Sprite LockSprite;     // coin price not affordable
  qm::Sprite LockSprite1;    // locked
  qm::Sprite ChooseSprite;
  qm::Sprite UnchooseSprite;
  qm::Sprite Card1Sprite;
  qm::Sprite Card2Sprite;

  /* STATE */
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::shared_ptr<const CompoundInterface::BuffCardPool> buffCardPool;
  std::shared_ptr<const CompoundInterface::QuickBuyPool> quickBuyPool;
  std::vector<CompoundInterface::BuffCard> buff1CardPool;  // income cards
  std::vector<CompoundInterface::BuffCard> buff2CardPool;  // discount cards
  std::vector<qm::Handle<qm::Entity>> weaponList;          // gun rows by gun id
  int LastOpenLevel = 0;       // MaxGunLevel at the last gun-tab refresh
  int LastOpenCard2Level = 0;  // Card2Level at the last gun-tab refresh
  int WhitchPanel = 1;         // 1 guns, 2 cards
  bool startt = false;         // opened before
  std::vector<qm::Handle<qm::Entity>> NeedSetToLast1, NeedSetToLast2;  // bought cards
  std::vector<qm::Handle<qm::Entity>> CantBuy1, CantBuy2;              // locked cards
  qm::Handle<qm::Entity> NeedSetto2;  // the buyable discount card when the rows were made
  int adNum = 0;                      // gun id of the free-for-video purchase asked for

  /* OPERATIONS */
  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  void OnPause() override { PanelBase::OnPause(); }
  void OnResume() override { PanelBase::OnResume(); }

  void Close();
  void ChangePanel(int whitch);
  // A press on a gun row's button.
  void btnClick(qm::Entity* button);
  void BuyCard1(qm::Entity* button);
  void BuyCard2(qm::Entity* button);
  // Listener of VideoStoreSend: the free gun.
  void CallBack();
  // Listener of FreshStoreCanBuy: coin rows the player cannot pay show LockSprite.
  void FreshStoreCanBuy();

  /* GUN TAB */
  void SetWeaponPanel();
  // Brings the rows of owned levels up to date after a new best gun or discount card.
  void FreshWeapon();
  // Every coin row shows the price a press charges now.
  void FreshPrices();

  /* CARD TAB */
  void SetBuffStore();
  void SetCanbuy1();
  void SetCanbuy2();

  // A card's percent as the rows show it: "5", "12.5".
  static std::string PercentText(float percent);

 private:
  // gt_shoptrade of one item bought in the shop.
  static void LogTrade(const std::string& itemType, const std::string& itemName, const std::string& coinType,
                       double paid);
  bool Open() const;
  void ShowOffer(qm::Entity* row, int id, const StoreRows::GunOffer& offer);
  void ShowDiscount(qm::Entity* row);
  void BindBuy(qm::Entity* row, void (StorePanel::*buy)(qm::Entity*));
  void MarkBought(qm::Entity* row);
  void Unlock(std::vector<qm::Handle<qm::Entity>>& locked, int next, const std::vector<CompoundInterface::BuffCard>& chain,
              void (StorePanel::*buy)(qm::Entity*), int at);
  qm::Routine waitToSetPos();

  Subscriptions events_;
  popup::VideoOffer video_;
};
