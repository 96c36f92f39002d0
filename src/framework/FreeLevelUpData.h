// The free level-up offer after a purchase.
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class FreeLevelUpData {
 public:
  int minuslevel = 0;
  float levelupchance = 0;  // 0 to 1
  int pluslevel = 0;

  FreeLevelUpData() = default;
  // Import of one row (column name to cell text).
  explicit FreeLevelUpData(const TableRow& data);
};

}  // namespace CompoundInterface
