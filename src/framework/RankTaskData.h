// A commander task.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class RankTaskData {
 public:
  int id = 0;  // 1 to 8, the goal
  int task_type = 0;
  std::string task_desc;
  std::string task_target;
  int task_times = 0;  // counts that finish the task
  int gold = 0;        // reward in minutes of income

  RankTaskData() = default;
  // Import of one row (column name to cell text).
  explicit RankTaskData(const TableRow& data);
};

}  // namespace CompoundInterface
