/*
 * Fills a level's enemy grade from the named cells of a table row.
 */
#include "framework/LevelAndEnemyGradeData.h"

#include "framework/RecordImport.h"

LevelAndEnemyGradeData::LevelAndEnemyGradeData(const TableRow& data) {
  RecordImport in(data, "枪械数据", "Level");
  level = in.Count("Level");
  enemygrade = in.Count("EnemyGrade");
}
