// The gun a reward gives, from a table of one row per best gun level (air drops, free
// gifts): the row's first level with its chance, else its second level.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/SaveDataCom.h"
#include "platform/core/Random.h"

// The gun ID (level − 1) for the player's best gun level. A best level beyond the table
// uses its nearest row; an empty table gives the level-1 gun.
template <class Row>
int RewardGunId(const std::vector<Row>& rows) {
  if (rows.empty()) return 0;
  const int last = static_cast<int>(rows.size()) - 1;
  const Row& row = rows[static_cast<size_t>(std::clamp(SaveDataCom::Instance().MaxGunLevel - 1, 0, last))];
  const float r = qm::Random::value();
  const int level = r < row.randomWeight ? row.randomLevel1 : row.randomLevel2;
  return std::max(level - 1, 0);
}
