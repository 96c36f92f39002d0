/*
 * Turns save values into model and row numbers, and looks rows up by id.
 */
#include "battle/GunArming.h"

#include <algorithm>

namespace GunArming {

// The result points into the pool, so it must not outlive it; with duplicate ids the first row
// wins.
const GunTypeData* Row(const GunTypePool& pool, int id) {
  for (const GunTypeData& row : pool.gunTypeDatas)
    if (row.id == id) return &row;
  return nullptr;
}

int ModelId(int selectGun, int maxGunLevel, bool tutorialDone) {
  return tutorialDone ? std::min(selectGun, maxGunLevel) : BeginnerModel;
}

int StatsRowId(int selectGun, bool tutorialDone) { return tutorialDone ? selectGun : BeginnerRow; }

int PowerfulAttackRowId(int nowLevel, int maxGunLevel) {
  // Outside level 0, a best gun of 20 gives 20 and one of 60 gives 50.
  return nowLevel == 0 ? 1 : std::min(maxGunLevel, PowerfulRow);
}

}  // namespace GunArming
