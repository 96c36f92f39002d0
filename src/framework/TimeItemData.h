// Hours of income sold for diamonds.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class TimeItemData {
 public:
  int id = 0;
  std::string item;
  int diamond = 0;

  TimeItemData() = default;
  // Import of one row (column name to cell text).
  explicit TimeItemData(const TableRow& data);
};

}  // namespace CompoundInterface
