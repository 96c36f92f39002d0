// The shop's cards: income cards (card1 = 1) and discount cards (card1 = 2).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/BuffCard.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class BuffCardPool {
 public:
  static constexpr int IncomeCardCount = 9;
  static constexpr int DiscountCardCount = 7;

  std::vector<BuffCard> allCards;

  BuffCardPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit BuffCardPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<BuffCardPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
