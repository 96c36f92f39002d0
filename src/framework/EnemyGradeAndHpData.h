// The enemy hit points of a grade.
#pragma once

#include "framework/TableRow.h"

class EnemyGradeAndHpData {
 public:
  int grade = 0;
  int enemyhp = 0;

  EnemyGradeAndHpData() = default;
  // Import of one row (column name to cell text).
  explicit EnemyGradeAndHpData(const TableRow& data);
};
