// Air-drop and four-gun reward levels, one row per best gun level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/AirDropData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class AirDropPool {
 public:
  std::vector<AirDropData> airDropDatas;

  AirDropPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit AirDropPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<AirDropPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
