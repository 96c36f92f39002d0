/*
 * Builds a record from one table row, cell by cell; negative or unreadable `task_times` and `gold`
 * values arrive as 0.
 */
#include "framework/RankTaskData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

RankTaskData::RankTaskData(const TableRow& data) {
  RecordImport in(data, "军阶奖励", "id");
  id = in.Int("id");
  task_type = in.Int("task_type");
  task_desc = in.Text("task_desc");
  task_target = in.Text("task_target");
  task_times = in.Count("task_times");
  gold = in.Count("gold");
}

}  // namespace CompoundInterface
