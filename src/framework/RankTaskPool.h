// The eight commander tasks, ids 1 to 8.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/RankTaskData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class RankTaskPool {
 public:
  static constexpr int TaskCount = 8;

  std::vector<RankTaskData> rankTaskDatas;

  RankTaskPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit RankTaskPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<RankTaskPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
