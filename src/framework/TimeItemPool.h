// The three income items sold for diamonds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/TableRow.h"
#include "framework/TimeItemData.h"

namespace CompoundInterface {

class TimeItemPool {
 public:
  static constexpr int ItemCount = 3;

  std::vector<TimeItemData> timeItemDatas;

  TimeItemPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit TimeItemPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<TimeItemPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
