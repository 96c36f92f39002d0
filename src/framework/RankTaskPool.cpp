/*
 * Turns table rows into records in row order; Validate then checks them as a separate step over
 * the finished list.
 */
#include "framework/RankTaskPool.h"

#include <string>

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

RankTaskPool::RankTaskPool(const TableRows& allData) : rankTaskDatas(RecordImport::Rows<RankTaskData>(allData)) {}

std::optional<RankTaskPool> RankTaskPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<RankTaskPool>(resourcePath);
}

void RankTaskPool::Validate() const {
  // The count comes first because the loop below indexes TaskCount entries without a bounds check.
  TableCheck::RowCount(static_cast<int>(rankTaskDatas.size()), TaskCount);
  for (int i = 0; i < TaskCount; ++i) {
    const RankTaskData& t = rankTaskDatas[static_cast<size_t>(i)];
    // Row 0 must hold id 1 and row 7 id 8, so a task's index is its id minus 1.
    TableCheck::Key(i, "id", t.id, i + 1);
    TableCheck::Require(t.task_times >= 1, i, "task_times", "must be at least 1");
  }
  TableCheck::Require(rankTaskDatas[TaskCount - 1].task_desc.find("{0}") != std::string::npos, TaskCount - 1,
                      "task_desc", "the new-gun task needs the place holder {0}");
}

}  // namespace CompoundInterface
