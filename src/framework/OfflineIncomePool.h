// Offline income by hour bands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/OfflineIncomeData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class OfflineIncomePool {
 public:
  std::vector<OfflineIncomeData> offlineIncomeDatas;

  OfflineIncomePool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit OfflineIncomePool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<OfflineIncomePool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
