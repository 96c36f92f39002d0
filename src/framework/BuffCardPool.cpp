/*
 * Turns table rows into shop cards and checks the kind and price of each card, the digits in the
 * discount card names and the number of cards of each kind. Discount cards are numbered by their
 * order in the table, not by id, so moving a row can make the check fail.
 */
#include "framework/BuffCardPool.h"

#include <string>

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"
#include "framework/TableNumber.h"

namespace CompoundInterface {

BuffCardPool::BuffCardPool(const TableRows& allData) : allCards(RecordImport::Rows<BuffCard>(allData)) {}

std::optional<BuffCardPool> BuffCardPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<BuffCardPool>(resourcePath);
}

void BuffCardPool::Validate() const {
  int income = 0;
  int discount = 0;
  for (int i = 0; i < static_cast<int>(allCards.size()); ++i) {
    const BuffCard& c = allCards[static_cast<size_t>(i)];
    TableCheck::Require(c.card1 == 1 || c.card1 == 2, i, "card1", "must be 1 (income card) or 2 (discount card)");
    TableCheck::Require(TableNumber::IsMoneyText(c.price), i, "coin_price", "\"" + c.price + "\" is not a money text");
    if (c.card1 == 1) ++income;
    if (c.card1 != 2) continue;
    // The price factor takes the first discount card whose name holds the number of
    // cards bought, so card k must be the first to hold the digits of k.
    ++discount;
    std::string digits = std::to_string(discount);
    TableCheck::Require(c.name.find(digits) != std::string::npos, i, "name",
                        "discount card " + digits + " must have " + digits + " in its name");
    // A plain text search also matches inside longer numbers: if the first discount card were
    // named "12", it would pass for 1, but card 2 would fail here because "2" is already taken.
    for (int j = 0; j < i; ++j) {
      const BuffCard& earlier = allCards[static_cast<size_t>(j)];
      TableCheck::Require(earlier.card1 != 2 || earlier.name.find(digits) == std::string::npos, j, "name",
                          "an earlier discount card already has " + digits + " in its name");
    }
  }
  // Both counts are final only after the loop. No single row is at fault, so −1 is passed as the
  // row.
  TableCheck::Require(income == IncomeCardCount, -1, "card1",
                      std::to_string(income) + " income cards, the game needs " + std::to_string(IncomeCardCount));
  TableCheck::Require(
      discount == DiscountCardCount, -1, "card1",
      std::to_string(discount) + " discount cards, the game needs " + std::to_string(DiscountCardCount));
}

}  // namespace CompoundInterface
