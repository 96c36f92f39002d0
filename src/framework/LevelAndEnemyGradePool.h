// The enemy grade of every campaign level 0 to 300.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/LevelAndEnemyGradeData.h"
#include "framework/TableRow.h"

class LevelAndEnemyGradePool {
 public:
  std::vector<LevelAndEnemyGradeData> levelAndEnemyGradeDatas;

  LevelAndEnemyGradePool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit LevelAndEnemyGradePool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<LevelAndEnemyGradePool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};
