// One segment of the lucky wheel.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class LuckyWheelData {
 public:
  int id = 0;
  std::string prize;    // segment and banner text
  int probability = 0;  // weight in draws of 1 to 100

  LuckyWheelData() = default;
  // Import of one row (column name to cell text).
  explicit LuckyWheelData(const TableRow& data);
};

}  // namespace CompoundInterface
