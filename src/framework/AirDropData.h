// The gun level of an air-drop or four-gun reward, for one best gun level.
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class AirDropData {
 public:
  int level = 0;
  int randomLevel1 = 0;
  float randomWeight = 0;  // chance of randomLevel1, 0 to 1
  int randomLevel2 = 0;

  AirDropData() = default;
  // Import of one row (column name to cell text).
  explicit AirDropData(const TableRow& data);
};

}  // namespace CompoundInterface
