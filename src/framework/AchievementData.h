// An achievement: merges that produce guns of one level.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class AchievementData {
 public:
  int id = 0;
  std::string efforDesc;
  int unlockLevel = 0;  // the gun level whose merges count
  int diamond = 0;
  std::string name;
  int getNum = 0;   // merges needed
  int starNum = 0;  // star icon, 1 to 5

  AchievementData() = default;
  // Import of one row (column name to cell text).
  explicit AchievementData(const TableRow& data);
};

}  // namespace CompoundInterface
