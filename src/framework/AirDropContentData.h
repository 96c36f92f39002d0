// Parachute gift contents (no table of them is loaded).
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class AirDropContentData {
 public:
  int playerlevel = 0;
  float randomweight = 0;
  int incomeTime = 0;
  int cooldownTime = 0;

  AirDropContentData() = default;
  // Import of one row (column name to cell text).
  explicit AirDropContentData(const TableRow& data);
};

}  // namespace CompoundInterface
