// What a gun costs in coins: the table price × the gun's price growth (the record's BeiList)
// × the discount of the discount card in force. The quick buy, the shop, the idle hint and
// the super reward all price by this one rule; every coin purchase raises the growth.
#pragma once

#include "merge/MergePart.h"

namespace CompoundInterface { class BuffCard; }

class GunPrices : public MergePart {
 public:
  float Discount = 1;  // price factor of the discount card

  // Coin price of a gun: table price × its price growth × the discount.
  [[nodiscard]] double GunCoinPrice(int id) const;
  // A coin purchase of gun `id` makes the next one dearer: its price growth times the row's
  // planePriceCoefficient.
  void RaiseGunPrice(int id);
  // The discount card in force: the first discount card whose name holds the digits of
  // min(Card2Level - 1, 7); null while no discount card is bought.
  [[nodiscard]] const CompoundInterface::BuffCard* DiscountCard() const;
  void GetFreshDiscount();
};
