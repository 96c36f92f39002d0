// A military rank.
#pragma once

#include <string>

#include "framework/TableRow.h"

namespace CompoundInterface {

class RankRewardData {
 public:
  int id = 0;
  std::string task_desc;  // rank title
  int task_times = 0;     // completed tasks needed
  int diamond = 0;

  RankRewardData() = default;
  // Import of one row (column name to cell text).
  explicit RankRewardData(const TableRow& data);
};

}  // namespace CompoundInterface
