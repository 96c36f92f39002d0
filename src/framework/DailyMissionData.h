// A daily task.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class DailyMissionData {
 public:
  int id = 0;
  std::string taskDesc;
  int unlockLevel = 0;
  int award = 0;
  int diamond = 0;

  DailyMissionData() = default;
  // Import of one row (column name to cell text).
  explicit DailyMissionData(const TableRow& data);
};

}  // namespace CompoundInterface
