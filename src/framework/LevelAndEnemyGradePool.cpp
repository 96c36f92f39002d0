/*
 * Builds the level-to-enemy-grade table from imported rows or a table asset, and checks that each
 * row's position equals its level, so a level can serve directly as an index.
 */
#include "framework/LevelAndEnemyGradePool.h"

#include "framework/GameLevelPool.h"
#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

LevelAndEnemyGradePool::LevelAndEnemyGradePool(const TableRows& allData)
    : levelAndEnemyGradeDatas(RecordImport::Rows<LevelAndEnemyGradeData>(allData)) {}

std::optional<LevelAndEnemyGradePool> LevelAndEnemyGradePool::Load(const std::string& resourcePath) {
  return TableLoader::Load<LevelAndEnemyGradePool>(resourcePath);
}

void LevelAndEnemyGradePool::Validate() const {
  // Comes before the loop, which indexes without bounds checks; the extra row is level 0.
  TableCheck::RowCount(static_cast<int>(levelAndEnemyGradeDatas.size()), GameLevelPool::MaxLevel + 1);
  for (int i = 0; i <= GameLevelPool::MaxLevel; ++i)
    TableCheck::Key(i, "Level", levelAndEnemyGradeDatas[static_cast<size_t>(i)].level, i);
}
