// Parachute gift contents; nothing loads this table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/AirDropContentData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class AirDropContentPool {
 public:
  std::vector<AirDropContentData> airDropContentDatas;

  AirDropContentPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit AirDropContentPool(const TableRows& allData);
};

}  // namespace CompoundInterface
