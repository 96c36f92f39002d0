// The six prizes of the lucky wheel, in their fixed order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/LuckyWheelData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class LuckyWheelPool {
 public:
  static constexpr int PrizeCount = 6;

  std::vector<LuckyWheelData> luckyWheelDatas;

  LuckyWheelPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit LuckyWheelPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<LuckyWheelPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
