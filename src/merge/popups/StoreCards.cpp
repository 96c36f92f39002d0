/*
 * Fills the store's card list from two chains, income and discount cards, each bought strictly in
 * order. Card1Level and Card2Level hold the next card to buy, counted from 1. BuildCardTab splits
 * the pool into the chains, and SetBuffStore makes a row per card as bought, buyable or locked. A
 * purchase pays, raises the level, moves its row among the bought ones and has Unlock turn the
 * next locked row into the buyable one, so the record, the row lists and the child order change
 * together.
 */
#include "merge/popups/StoreCards.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/ListRows.h"
#include "merge/PopupCalls.h"
#include "merge/popups/StoreLooks.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

using CompoundInterface::BuffCard;
using qm::Entity;
using qm::Handle;
using namespace rows;

namespace {
constexpr int kIncomeAt = 1;    // where the next buyable income card goes
constexpr int kDiscountAt = 2;  // where the buyable discount card goes

void MoveTo(Entity* row, int index) {
  if (row) row->transform()->SetIndexInParent(index);
}
}  // namespace

void StoreCards::BuildCardTab(std::function<void()> discountBought) {
  discountBought_ = std::move(discountBought);
  if (ComposeGameController* controller = ComposeGameController::Instance()) buffCardPool = controller->BuffCardPool;
  // Emptied first, so that building the tab again doesn't double the chains.
  buff1CardPool.clear();
  buff2CardPool.clear();
  if (buffCardPool)
    for (const BuffCard& card : buffCardPool->allCards) {
      // The pool's order becomes the order of purchase. A card of another kind than 1 or 2 gets no
      // row.
      if (card.card1 == 1) buff1CardPool.push_back(card);
      if (card.card1 == 2) buff2CardPool.push_back(card);
    }
  SetBuffStore();
}

void StoreCards::ScrollCardsToTop() {
  if (!privilegeContent) return;
  qm::Vec3 p = privilegeContent->localPosition();
  // Only the height is reset; the sideways position stays.
  privilegeContent->SetLocalPosition({p.x, 0, p.z});
}

void StoreCards::SetBuffStore() {
  if (!privilegeContent) return;
  const SaveDataCom& save = SaveDataCom::Instance();
  // Holds what differs between the chains, so that one loop builds the rows of both.
  struct Chain {
    const std::vector<BuffCard>* cards;
    int level;
    const qm::Sprite* look;
    void (StoreCards::*buy)(Entity*);
    std::vector<Handle<Entity>>* bought;
    std::vector<Handle<Entity>>* locked;
  };
  const Chain chains[] = {
      {&buff1CardPool, save.Card1Level, &Card1Sprite, &StoreCards::BuyCard1, &NeedSetToLast1, &CantBuy1},
      {&buff2CardPool, save.Card2Level, &Card2Sprite, &StoreCards::BuyCard2, &NeedSetToLast2, &CantBuy2},
  };
  for (const Chain& chain : chains) {
    for (size_t j = 0; j < chain.cards->size(); ++j) {
      const BuffCard& card = (*chain.cards)[j];
      Entity* row = MakeRow(PrivilegeItem, privilegeContent.get(), static_cast<int>(j));
      if (!row) return;
      SetText(row, "ItemName", card.name);
      SetText(row, "DescText", card.description);
      SetText(row, "Icon/Text", PercentText(card.discount) + "%");
      if (auto* bg = ChildOf<qm::Image>(row, "bg")) bg->sprite = *chain.look;
      // Levels count from 1 and rows from 0: at level 3 rows 0 and 1 are bought, row 2 can be
      // bought and row 3 onwards is locked.
      const int next = chain.level - 1;
      if (static_cast<int>(j) < next) {
        MarkBought(row);
        chain.bought->emplace_back(row);
      } else if (static_cast<int>(j) == next) {
        BindCard(row, chain.buy);
        Show(row, kButton, true);
        SetText(row, kCoinsText, card.price);
        // Remembered because the discount rows are made after all income rows; this one is brought
        // forward at the end.
        if (chain.buy == &StoreCards::BuyCard2) NeedSetto2 = row;
      } else {
        if (auto* button = ChildOf<qm::Image>(row, kButton)) button->sprite = looks().LockSprite1;
        Show(row, kCoins, false);
        Show(row, "CantBuy", true);
        chain.locked->emplace_back(row);
      }
    }
  }
  // The income rows go to the end first and the discount rows after them, so the bought cards end
  // up in that order, each chain in its own sequence.
  for (auto* bought : {&NeedSetToLast1, &NeedSetToLast2})
    for (Handle<Entity>& row : *bought)
      if (row) row->transform()->MoveToLast();
  // With every discount card bought there is none to bring forward.
  MoveTo(NeedSetto2.get(), kDiscountAt);
}

void StoreCards::BindCard(Entity* row, void (StoreCards::*buy)(Entity*)) {
  // The handler gets the pressed button and finds both the card and the row from it.
  BindBuy(row, [this, buy](Entity* button) { (this->*buy)(button); });
}

void StoreCards::MarkBought(Entity* row) {
  Show(row, kButton, false);
  Show(row, "HaveBuyText", true);
}

namespace {
// The card of the pressed row, when it is the one card of its chain that can be bought now.
std::optional<int> BuyableCard(Entity* button, int level, size_t count) {
  const std::optional<int> j = RowIndex(button);
  // At level 3 only row 2 passes. A second press on a row just bought fails, as the level has
  // moved on, and a level past the last card matches nothing.
  if (!j || *j != level - 1 || *j < 0 || *j >= static_cast<int>(count)) return std::nullopt;
  return j;
}

// Pays a card's price and returns it; none (with the tip and the fail sound) when the coins
// fall short.
std::optional<double> PayCard(const BuffCard& card, const std::string& kind) {
  const double price = ComposeGameController::GetDouble(card.price);
  // Without a controller nothing is charged, and the tip is broadcast here because Wallet::Spend,
  // which is handed its own tip below, isn't reached.
  if (!ComposeGameController::Instance()) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::GetNoGold());
    popup::Sound(AudioType::BuyFail);
    return std::nullopt;
  }
  if (!Wallet::Spend(Currency::Coins, price, "购买" + kind, ShortTip::NoGold)) {
    popup::Sound(AudioType::BuyFail);
    return std::nullopt;
  }
  popup::Sound(AudioType::StoreBuy);
  return price;
}
}  // namespace

void StoreCards::BuyCard1(Entity* button) {
  SaveDataCom& save = SaveDataCom::Instance();
  const std::optional<int> j = BuyableCard(button, save.Card1Level, buff1CardPool.size());
  if (!Open() || !j) return;
  const std::optional<double> paid = PayCard(buff1CardPool[static_cast<size_t>(*j)], "收入卡");
  if (!paid) return;
  LogTrade("增益卡", "收入卡" + std::to_string(*j), "金币", *paid);
  // Raised before the broadcasts, so that a listener reading the record finds the new level, and
  // before SetCanbuy1, which opens the card this level points at.
  save.Card1Level += 1;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
  Entity* row = button->transform()->parent()->entity();
  NeedSetToLast1.emplace_back(row);
  MarkBought(row);
  // Bought income cards stand before the bought discount cards.
  Entity* first = NeedSetToLast2.empty() ? nullptr : NeedSetToLast2.front().get();
  if (first) {
    const int at = first->transform()->indexInParent();
    // Taking out a row that stands earlier shifts the target down by one. From 1, with the first
    // bought discount card at 8, the row goes to 7 and that card stays at 8 right behind it; a row
    // from further down takes the target's own index.
    MoveTo(row, row->transform()->indexInParent() < at ? at - 1 : at);
  } else {
    row->transform()->MoveToLast();
  }
  SetCanbuy1();
  if (LogServerManager* log = LogServerManager::Instance()) log->LogCardBuyBuff();
}

void StoreCards::BuyCard2(Entity* button) {
  SaveDataCom& save = SaveDataCom::Instance();
  const std::optional<int> j = BuyableCard(button, save.Card2Level, buff2CardPool.size());
  if (!Open() || !j) return;
  const std::optional<double> paid = PayCard(buff2CardPool[static_cast<size_t>(*j)], "打折卡");
  if (!paid) return;
  LogTrade("增益卡", "打折卡" + std::to_string(*j), "金币", *paid);
  save.Card2Level += 1;
  Entity* row = button->transform()->parent()->entity();
  NeedSetToLast2.emplace_back(row);
  MarkBought(row);
  // Bought discount cards close the list, so the end is the right place without a search.
  row->transform()->MoveToLast();
  SetCanbuy2();
  ComposeGameController* controller = ComposeGameController::Instance();
  // Refreshed after the level has risen and before the broadcast and the callback, so neither
  // works with the discount from before the purchase.
  if (controller) controller->GetFreshDiscount();
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
  if (discountBought_) discountBought_();
  if (LogServerManager* log = LogServerManager::Instance()) log->LogCardBuySell();
}

void StoreCards::SetCanbuy1() {
  // The level less one is the index of the next card, as in SetBuffStore.
  Unlock(CantBuy1, SaveDataCom::Instance().Card1Level - 1, buff1CardPool, &StoreCards::BuyCard1, kIncomeAt);
}

void StoreCards::SetCanbuy2() {
  Unlock(CantBuy2, SaveDataCom::Instance().Card2Level - 1, buff2CardPool, &StoreCards::BuyCard2, kDiscountAt);
}

// The locked row whose name holds the digits of `next` becomes buyable and moves to `at`.
void StoreCards::Unlock(std::vector<Handle<Entity>>& locked, int next, const std::vector<BuffCard>& chain,
                        void (StoreCards::*buy)(Entity*), int at) {
  const std::string key = std::to_string(next);
  // Rows are locked in ascending order and each one opened leaves the list, so a search for 1
  // meets row 1 before a row 10.
  auto it = std::find_if(locked.begin(), locked.end(),
                         [&key](const Handle<Entity>& row) { return row && row->name.find(key) != std::string::npos; });
  // After the last card of a chain there is no such row, and the list stays as it is.
  if (it == locked.end() || next < 0 || next >= static_cast<int>(chain.size())) return;
  // Taken before the erase, which makes the iterator invalid.
  Entity* row = it->get();
  locked.erase(it);
  // From here on the locked look that SetBuffStore gave the row is undone: sprite, price and
  // "CantBuy" mark.
  if (auto* button = ChildOf<qm::Image>(row, kButton)) button->sprite = looks().GoldSprite;
  BindCard(row, buy);
  Show(row, kCoins, true);
  SetText(row, kCoinsText, chain[static_cast<size_t>(next)].price);
  Show(row, kButton, true);
  Show(row, "CantBuy", false);
  MoveTo(row, at);
}
