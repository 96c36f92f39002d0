/*
 * Computes coin prices from the gun table, the saved growth and the current discount.
 * RaiseGunPrice changes the growth that GunCoinPrice reads next, and GetFreshDiscount must run for
 * a card to affect Discount.
 */
#include "merge/GunPrices.h"

#include <algorithm>
#include <string>

#include "framework/SaveDataCom.h"
#include "merge/MergeTables.h"
#include "merge/MoneyText.h"

using CompoundInterface::BuffCard;

double GunPrices::GunCoinPrice(int id) const {
  const CompoundInterface::Bow* row = tables().GunRow(id);
  if (!row) return 0;
  const auto& bei = SaveDataCom::Instance().BeiList;
  // A missing or too short list counts as growth 1. A table price of 1000 with growth 1.5 and
  // Discount 0.9 costs 1350.
  const double growth = bei && id < static_cast<int>(bei->size()) ? (*bei)[static_cast<size_t>(id)] : 1.0;
  return MoneyText::Parse(row->planePrice) * growth * Discount;
}

void GunPrices::RaiseGunPrice(int id) {
  auto& bei = SaveDataCom::Instance().BeiList;
  const CompoundInterface::Bow* row = tables().GunRow(id);
  if (row && bei && id >= 0 && id < static_cast<int>(bei->size()))
    (*bei)[static_cast<size_t>(id)] *= row->planePriceCoefficient;
}

const BuffCard* GunPrices::DiscountCard() const {
  const int level = SaveDataCom::Instance().Card2Level;
  if (level == 1 || !tables().BuffCardPool) return nullptr;
  // Card2Level 3 looks for "2"; level 8 and above look for "7".
  const std::string key = std::to_string(std::min(level - 1, 7));
  for (const BuffCard& card : tables().BuffCardPool->allCards)
    if (card.card1 == 2 && card.name.find(key) != std::string::npos) return &card;
  return nullptr;
}

void GunPrices::GetFreshDiscount() {
  // A card with discount 20 gives 0.8; without a card Discount keeps its previous value.
  if (const BuffCard* card = DiscountCard()) Discount = 1.0f - 0.01f * card->discount;
}
