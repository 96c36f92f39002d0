// The daily video gift ladder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/DailyADData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class DailyADPool {
 public:
  static constexpr int GiftCount = 7;

  std::vector<DailyADData> DailyADDatas;

  DailyADPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit DailyADPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<DailyADPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
