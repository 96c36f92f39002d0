// The achievements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/AchievementData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class AchievementPool {
 public:
  std::vector<AchievementData> achievementDatas;

  AchievementPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit AchievementPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<AchievementPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
