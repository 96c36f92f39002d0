// Which gun model and which rows of the battle gun table a battle arms, from the save
// record: rows are found by their `id`, never by their place in the table.
#pragma once

#include "framework/GunTypeData.h"
#include "framework/GunTypePool.h"

namespace GunArming {

inline constexpr int BeginnerModel = 19;  // before the battle tutorial is done
inline constexpr int BeginnerRow = 10;
inline constexpr int PowerfulModel = 51;
inline constexpr int PowerfulRow = 50;

// The row with `id`, or null when the table has none.
[[nodiscard]] const GunTypeData* Row(const GunTypePool& pool, int id);
// The model "GunsPrefab/" + id to make: the selected gun capped by the best gun owned, or
// the beginner gun before the tutorial.
[[nodiscard]] int ModelId(int selectGun, int maxGunLevel, bool tutorialDone);
// The stats row of a gun model: the selected gun's, or the beginner row.
[[nodiscard]] int StatsRowId(int selectGun, bool tutorialDone);
// The row whose attack the powerful gun triples: 1 in the tutorial level, else the best
// gun owned (at most 50).
[[nodiscard]] int PowerfulAttackRowId(int nowLevel, int maxGunLevel);

}  // namespace GunArming
