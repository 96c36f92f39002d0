// The daily tasks (loaded with the others; the panel has its two tasks built in).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/DailyMissionData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class DailyMissionPool {
 public:
  std::vector<DailyMissionData> dailyMissionDatas;

  DailyMissionPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit DailyMissionPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<DailyMissionPool> Load(const std::string& resourcePath);
};

}  // namespace CompoundInterface
