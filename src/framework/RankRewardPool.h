// The military ranks, lowest first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/RankRewardData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class RankRewardPool {
 public:
  std::vector<RankRewardData> rankRewardDatas;

  RankRewardPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit RankRewardPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<RankRewardPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
