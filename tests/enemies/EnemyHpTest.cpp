// Bandit hit points from the grade tables and the level bands.
#include <gtest/gtest.h>

#include "enemies/EnemyHp.h"
#include "support/EngineFixture.h"

namespace {

// Each pair becomes one row, {level, grade}, kept in the order given, so a test can hand over
// unsorted tables.
LevelAndEnemyGradePool Levels(std::initializer_list<std::pair<int, int>> rows) {
  LevelAndEnemyGradePool p;
  for (auto [level, grade] : rows) {
    LevelAndEnemyGradeData r;
    r.level = level;
    r.enemygrade = grade;
    p.levelAndEnemyGradeDatas.push_back(r);
  }
  return p;
}

EnemyGradeAndHpPool Grades(std::initializer_list<std::pair<int, int>> rows) {
  EnemyGradeAndHpPool p;
  for (auto [grade, hp] : rows) {
    EnemyGradeAndHpData r;
    r.grade = grade;
    r.enemyhp = hp;
    p.enemyGradeAndHpDatas.push_back(r);
  }
  return p;
}

// The pairs sit on both sides of each band's edge: 15 still adds nothing and 16 adds 15, 79 adds
// 60 and 80 adds 100.
TEST(EnemyHp, LevelBonusBands) {
  const std::pair<int, int> cases[] = {{0, 0},   {15, 0},  {16, 15}, {39, 15}, {40, 30},
                                       {59, 30}, {60, 60}, {79, 60}, {80, 100}, {300, 100}};
  for (auto [level, bonus] : cases) EXPECT_EQ(EnemyHp::LevelBonus(level), bonus) << level;
}

// The rows are out of order on purpose, so they must be matched by value and not by position.
// Level 16 has grade 2, whose 84 plus the band's 15 makes 99.
TEST(EnemyHp, GradeBasePlusBonus) {
  auto levels = Levels({{16, 2}, {15, 1}, {80, 3}});
  auto grades = Grades({{3, 120}, {1, 80}, {2, 84}});
  EXPECT_EQ(EnemyHp::ForLevel(15, &levels, &grades), 80);
  EXPECT_EQ(EnemyHp::ForLevel(16, &levels, &grades), 84 + 15);
  EXPECT_EQ(EnemyHp::ForLevel(80, &levels, &grades), 120 + 100);
}

TEST(EnemyHp, MissingRowsTakeTheNearestWithOneWarning) {
  qm::Console::Clear();
  auto levels = Levels({{1, 1}, {2, 7}});
  auto grades = Grades({{1, 80}, {5, 90}});
  EXPECT_EQ(EnemyHp::ForLevel(2, &levels, &grades), 90);  // grade 7 → grade 5
  EXPECT_EQ(EnemyHp::ForLevel(2, &levels, &grades), 90);
  // The bonus follows the level asked for, not the row borrowed: level 2's grade 7 falls back to
  // grade 5 for 90, and level 50 itself adds 30.
  EXPECT_EQ(EnemyHp::ForLevel(50, &levels, &grades), 90 + 30);  // level 50 → level 2
  int warnings = 0;
  for (const qm::LogLine& l : qm::Console::TakeNew()) warnings += l.type == qm::LineKind::Warning;
  // One warning is for grade 7 and one for level 50; the repeated lookups add none.
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(EnemyHp::ForLevel(3, nullptr, nullptr), 100);
}

}  // namespace
