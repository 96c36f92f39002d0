// One hour band of offline income.
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class OfflineIncomeData {
 public:
  int id = 0;
  float minTime = 0;   // seconds
  float maxTime = 0;   // seconds
  float multiple = 0;  // percent of the income paid

  OfflineIncomeData() = default;
  // Import of one row (column name to cell text).
  explicit OfflineIncomeData(const TableRow& data);
};

}  // namespace CompoundInterface
