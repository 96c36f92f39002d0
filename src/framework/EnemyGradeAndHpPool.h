// Enemy hit points by grade, grades from 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/EnemyGradeAndHpData.h"
#include "framework/TableRow.h"

class EnemyGradeAndHpPool {
 public:
  std::vector<EnemyGradeAndHpData> enemyGradeAndHpDatas;

  EnemyGradeAndHpPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit EnemyGradeAndHpPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<EnemyGradeAndHpPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};
