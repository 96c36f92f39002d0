// The free level-up chances; row k for a gun k levels below the best coin level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/FreeLevelUpData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class FreeLevelUpPool {
 public:
  std::vector<FreeLevelUpData> freeLevelUpDatas;

  FreeLevelUpPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit FreeLevelUpPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<FreeLevelUpPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
