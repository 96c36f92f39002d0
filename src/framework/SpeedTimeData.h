// Speed-up prices (no table of them is loaded).
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class SpeedTimeData {
 public:
  float minTime = 0;
  float maxTime = 0;
  int diamondPrice = 0;
  float freeTime = 0;
  float mulitiple = 0;

  SpeedTimeData() = default;
  // Import of one row (column name to cell text).
  explicit SpeedTimeData(const TableRow& data);
};

}  // namespace CompoundInterface
