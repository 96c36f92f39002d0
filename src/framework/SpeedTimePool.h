// Speed-up prices; nothing loads this table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/SpeedTimeData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class SpeedTimePool {
 public:
  std::vector<SpeedTimeData> speedTimeDatas;

  SpeedTimePool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit SpeedTimePool(const TableRows& allData);
};

}  // namespace CompoundInterface
