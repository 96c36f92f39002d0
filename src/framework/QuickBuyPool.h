// What the quick buy and the shop offer, one row per best gun level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/QuickBuyData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class QuickBuyPool {
 public:
  std::vector<QuickBuyData> quickBuyPools;

  QuickBuyPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit QuickBuyPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<QuickBuyPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
