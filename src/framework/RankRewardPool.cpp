/*
 * Builds the ranks from table rows and checks that each needs more tasks than the one before.
 */
#include "framework/RankRewardPool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

RankRewardPool::RankRewardPool(const TableRows& allData)
    : rankRewardDatas(RecordImport::Rows<RankRewardData>(allData)) {}

std::optional<RankRewardPool> RankRewardPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<RankRewardPool>(resourcePath);
}

void RankRewardPool::Validate() const {
  TableCheck::RowCountAtLeast(static_cast<int>(rankRewardDatas.size()), 1);
  for (int i = 0; i < static_cast<int>(rankRewardDatas.size()); ++i) {
    int need = rankRewardDatas[static_cast<size_t>(i)].task_times;
    // The first rank is compared with 0, so it needs at least one task. Needs of 5, 10, 20 pass,
    // while 5, 5 fails at row 1.
    int before = i == 0 ? 0 : rankRewardDatas[static_cast<size_t>(i - 1)].task_times;
    TableCheck::Require(need > before, i, "task_times", "must be above the rank before (and above 0)");
  }
}

}  // namespace CompoundInterface
