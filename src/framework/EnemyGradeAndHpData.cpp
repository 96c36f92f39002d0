#include "framework/EnemyGradeAndHpData.h"

#include "framework/RecordImport.h"

EnemyGradeAndHpData::EnemyGradeAndHpData(const TableRow& data) {
  RecordImport in(data, "枪械数据", "Grade");
  grade = in.Int("Grade");
  enemyhp = in.Int("Hp");
}
