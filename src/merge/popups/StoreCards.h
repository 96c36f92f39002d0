// The shop's card tab: the income cards and the discount cards, sold for coins, each chain
// one card at a time and in table order; bought cards move to the end of the list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/BuffCardPool.h"
#include "merge/popups/StorePart.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"

namespace qm {
class Transform;
}  // namespace qm

class StoreCards : public StorePart {
 public:
  qm::Handle<qm::Entity> PrivilegePanel;
  qm::Template PrivilegeItem;  // card row
  qm::Handle<qm::Transform> privilegeContent;
  qm::Sprite Card1Sprite;
  qm::Sprite Card2Sprite;
  std::shared_ptr<const CompoundInterface::BuffCardPool> buffCardPool;
  std::vector<CompoundInterface::BuffCard> buff1CardPool;  // income cards
  std::vector<CompoundInterface::BuffCard> buff2CardPool;  // discount cards
  std::vector<qm::Handle<qm::Entity>> NeedSetToLast1, NeedSetToLast2;  // bought cards
  std::vector<qm::Handle<qm::Entity>> CantBuy1, CantBuy2;              // locked cards
  qm::Handle<qm::Entity> NeedSetto2;  // the buyable discount card when the rows were made

  // Takes the cards from the merge controller and makes the rows; `discountBought` runs after
  // a discount card is bought, when the discount has changed.
  void BuildCardTab(std::function<void()> discountBought);
  void SetBuffStore();
  void BuyCard1(qm::Entity* button);
  void BuyCard2(qm::Entity* button);
  void SetCanbuy1();
  void SetCanbuy2();
  // The list scrolled to its top.
  void ScrollCardsToTop();

 private:
  void MarkBought(qm::Entity* row);
  void Unlock(std::vector<qm::Handle<qm::Entity>>& locked, int next, const std::vector<CompoundInterface::BuffCard>& chain,
              void (StoreCards::*buy)(qm::Entity*), int at);
  void BindCard(qm::Entity* row, void (StoreCards::*buy)(qm::Entity*));

  std::function<void()> discountBought_;
};
