/*
 * Finds a bandit's hit points in two lookups: the level gives an enemy grade, and the grade gives
 * the base, to which the level band's bonus is added. Both lookups go through Nearest, which
 * tolerates gaps in the tables. At level 45, a grade worth 200 gives 200 + 30 = 230.
 */
#include "enemies/EnemyHp.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "platform/core/RunState.h"
#include "platform/io/Trace.h"

namespace EnemyHp {

namespace {

constexpr float kDefaultHp = 100;

// Each missing row is reported once per run.
std::set<std::pair<std::string, int>> warned;
const qm::RunState::Registrar kClearWarned{[] { warned.clear(); }};

// The row whose key equals `key`, else the one with the nearest key.
template <class Row, class Key>
const Row* Nearest(const std::vector<Row>& rows, int key, Key keyOf, const char* what) {
  const Row* best = nullptr;
  for (const Row& r : rows) {
    if (keyOf(r) == key) return &r;
    // The strict comparison lets the earlier row win a tie: for key 5 with rows 4 and 6 in that
    // order, row 4 is used.
    if (!best || std::abs(keyOf(r) - key) < std::abs(keyOf(*best) - key)) best = &r;
  }
  // The insert succeeds just the first time for a given table and key, which limits the warning.
  // An exact match has already returned above.
  if (best && warned.insert({what, key}).second)
    qm::Trace::LogWarning(std::string("no ") + what + " row " + std::to_string(key) + ", using " +
                          std::to_string(keyOf(*best)));
  return best;
}

}  // namespace

int LevelBonus(int nowLevel) {
  if (nowLevel <= 15) return 0;
  if (nowLevel <= 39) return 15;
  if (nowLevel <= 59) return 30;
  if (nowLevel <= 79) return 60;
  return 100;
}

float ForLevel(int nowLevel, const LevelAndEnemyGradePool* levels, const EnemyGradeAndHpPool* grades) {
  // Stays in force when a table is null or empty; the bonus is still added.
  float base = kDefaultHp;
  const LevelAndEnemyGradeData* level =
      levels ? Nearest(levels->levelAndEnemyGradeDatas, nowLevel, [](const auto& r) { return r.level; }, "level")
             : nullptr;
  if (level && grades) {
    const EnemyGradeAndHpData* grade = Nearest(
        grades->enemyGradeAndHpDatas, level->enemygrade, [](const auto& r) { return r.grade; }, "enemy grade");
    if (grade) base = static_cast<float>(grade->enemyhp);
  }
  return base + static_cast<float>(LevelBonus(nowLevel));
}

}  // namespace EnemyHp
