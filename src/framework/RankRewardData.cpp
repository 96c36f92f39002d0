/*
 * Fills one rank from a table row, reading each field by its column name through RecordImport.
 */
#include "framework/RankRewardData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

RankRewardData::RankRewardData(const TableRow& data) {
  RecordImport in(data, "军阶奖励", "id");
  id = in.Int("id");
  task_desc = in.Text("task_desc");
  task_times = in.Count("task_times");
  diamond = in.Count("diamond");
}

}  // namespace CompoundInterface
