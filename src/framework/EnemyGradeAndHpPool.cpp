/*
 * Builds the hit point table by grade from imported rows and checks that it is non-empty, numbered
 * without gaps and positive.
 */
#include "framework/EnemyGradeAndHpPool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

EnemyGradeAndHpPool::EnemyGradeAndHpPool(const TableRows& allData)
    : enemyGradeAndHpDatas(RecordImport::Rows<EnemyGradeAndHpData>(allData)) {}

std::optional<EnemyGradeAndHpPool> EnemyGradeAndHpPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<EnemyGradeAndHpPool>(resourcePath);
}

void EnemyGradeAndHpPool::Validate() const {
  TableCheck::RowCountAtLeast(static_cast<int>(enemyGradeAndHpDatas.size()), 1);
  for (int i = 0; i < static_cast<int>(enemyGradeAndHpDatas.size()); ++i) {
    const EnemyGradeAndHpData& g = enemyGradeAndHpDatas[static_cast<size_t>(i)];
    // Grades run from 1 in row order, so grade 3 sits at index 2.
    TableCheck::Key(i, "Grade", g.grade, i + 1);
    TableCheck::Require(g.enemyhp >= 1, i, "Hp", "must be at least 1");
  }
}
