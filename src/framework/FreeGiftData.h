// The gun level of a free gift, for one best gun level.
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class FreeGiftData {
 public:
  int level = 0;
  int randomLevel1 = 0;
  float randomWeight = 0;  // chance of randomLevel1, 0 to 1
  int randomLevel2 = 0;

  FreeGiftData() = default;
  // Import of one row (column name to cell text).
  explicit FreeGiftData(const TableRow& data);
};

}  // namespace CompoundInterface
