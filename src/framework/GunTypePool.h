// Battle stats of the 50 guns; row i has id i + 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/GunTypeData.h"
#include "framework/TableRow.h"

class GunTypePool {
 public:
  static constexpr int GunCount = 50;

  std::vector<GunTypeData> gunTypeDatas;

  GunTypePool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit GunTypePool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<GunTypePool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};
