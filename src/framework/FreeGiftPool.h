// Free gift levels, one row per best gun level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/FreeGiftData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class FreeGiftPool {
 public:
  std::vector<FreeGiftData> freeGiftDatas;

  FreeGiftPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit FreeGiftPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<FreeGiftPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
