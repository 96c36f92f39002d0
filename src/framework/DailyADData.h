// One gift of the daily video ladder.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class DailyADData {
 public:
  int id = 0;        // place on the ladder, from 1
  std::string item;  // "Gun", "Gold" or "Diamond"
  int number = 0;

  DailyADData() = default;
  // Import of one row (column name to cell text).
  explicit DailyADData(const TableRow& data);
};

}  // namespace CompoundInterface
