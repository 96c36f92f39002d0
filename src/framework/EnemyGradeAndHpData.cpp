/*
 * Fills one grade's hit points from the Grade and Hp columns.
 */
#include "framework/EnemyGradeAndHpData.h"

#include "framework/RecordImport.h"

EnemyGradeAndHpData::EnemyGradeAndHpData(const TableRow& data) {
  RecordImport in(data, "枪械数据", "Grade");
  grade = in.Count("Grade");
  enemyhp = in.Count("Hp");
}
