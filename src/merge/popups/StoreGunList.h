// The shop's gun tab: one row per gun level, bought for coins at a price that grows with
// every purchase, for diamonds, free for a rewarded video, or locked, as the quick-buy row
// of the best gun level says; a bought gun comes to the board as a bought box.
#pragma once

#include <memory>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/QuickBuyPool.h"
#include "merge/PopupCalls.h"
#include "merge/popups/StorePart.h"
#include "merge/popups/StoreRows.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"

namespace qm {
class Transform;
}  // namespace qm

class StoreGunList : public StorePart {
 public:
  static constexpr int kVideoCode = 7;

  qm::Handle<qm::Entity> WeaponPanel;
  qm::Template WeaponItem;  // gun row
  qm::Handle<qm::Transform> weaponContent;
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::shared_ptr<const CompoundInterface::QuickBuyPool> quickBuyPool;
  std::vector<qm::Handle<qm::Entity>> weaponList;  // gun rows by gun id
  int LastOpenLevel = 0;                           // MaxGunLevel at the last gun-tab refresh
  int LastOpenCard2Level = 0;                      // Card2Level at the last gun-tab refresh
  int adNum = 0;                                   // gun id of the free-for-video purchase asked for

  // Takes the tables from the merge controller, makes the rows and notes the levels they show.
  void BuildGunTab();
  void SetWeaponPanel();
  // Brings the rows of owned levels up to date after a new best gun or discount card.
  void FreshWeapon();
  // Every coin row shows the price a press charges now.
  void FreshPrices();
  // Listener of FreshStoreCanBuy: coin rows the player cannot pay show LockSprite.
  void FreshStoreCanBuy();
  // The rows, their prices and their looks as they stand now.
  void RefreshGunTab();
  // The list scrolled so the free-for-video row is at the top.
  void ScrollGunsToOpening();
  // A press on a gun row's button.
  void btnClick(qm::Entity* button);
  // Listener of VideoStoreSend: the free gun.
  void CallBack();

 private:
  void ShowOffer(qm::Entity* row, int id, const StoreRows::GunOffer& offer);
  void ShowDiscount(qm::Entity* row);

  popup::VideoOffer video_;
};
