// One player level.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class PlayerLevelInfo {
 public:
  int playerLevel = 0;
  int levelUpEXP = 0;
  int MaxSpace = 0;
  std::string levelUpReward;  // coin reward text
  int rewardDiamond = 0;

  PlayerLevelInfo() = default;
  // Import of one row (column name to cell text).
  explicit PlayerLevelInfo(const TableRow& data);
};

}  // namespace CompoundInterface
