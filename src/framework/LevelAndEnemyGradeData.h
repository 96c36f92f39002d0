// The enemy grade of a campaign level.
#pragma once

#include "framework/TableRow.h"

class LevelAndEnemyGradeData {
 public:
  int level = 0;
  int enemygrade = 0;

  LevelAndEnemyGradeData() = default;
  // Import of one row (column name to cell text).
  explicit LevelAndEnemyGradeData(const TableRow& data);
};
