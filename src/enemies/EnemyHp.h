// Hit points of a new bandit: the base of the level's enemy grade plus a bonus by level
// band.
#pragma once

#include "framework/EnemyGradeAndHpPool.h"
#include "framework/LevelAndEnemyGradePool.h"

namespace EnemyHp {

// 0 up to level 15, 15 to 39, 30 to 59, 60 to 79, 100 from 80.
[[nodiscard]] int LevelBonus(int nowLevel);
// Base hit points of the level's grade plus the bonus. A level or grade the tables lack
// takes the nearest row (one warning per missing value), so a bandit is never left
// half-built; with an empty table the base is 100.
[[nodiscard]] float ForLevel(int nowLevel, const LevelAndEnemyGradePool* levels, const EnemyGradeAndHpPool* grades);

}  // namespace EnemyHp
