/*
 * Builds the hour bands from table rows and checks that they follow one another without a gap.
 */
#include "framework/OfflineIncomePool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

OfflineIncomePool::OfflineIncomePool(const TableRows& allData)
    : offlineIncomeDatas(RecordImport::Rows<OfflineIncomeData>(allData)) {}

std::optional<OfflineIncomePool> OfflineIncomePool::Load(const std::string& resourcePath) {
  return TableLoader::Load<OfflineIncomePool>(resourcePath);
}

void OfflineIncomePool::Validate() const {
  // The payout counts every row before the matching one as one whole hour, and an
  // absence is capped at one day.
  const int count = static_cast<int>(offlineIncomeDatas.size());
  TableCheck::RowCountAtLeast(count, 1);
  for (int i = 0; i < count; ++i) {
    const OfflineIncomeData& r = offlineIncomeDatas[static_cast<size_t>(i)];
    // The first band starts at 0, each later one at its predecessor's end: after two one-hour
    // rows, row 2 needs min_time 7200. Comparing floats exactly works because whole seconds of
    // this size have exact float values.
    float from = i == 0 ? 0.0f : offlineIncomeDatas[static_cast<size_t>(i - 1)].maxTime;
    TableCheck::Require(r.minTime == from, i, "min_time", "must be where the row before ends");
    // The last band is open-ended in effect: ending above 86400 s, it still covers an absence
    // capped at exactly that.
    if (i + 1 < count)
      TableCheck::Require(r.maxTime - r.minTime == 3600.0f, i, "max_time", "must be one hour after min_time");
    else
      TableCheck::Require(r.maxTime > 86400.0f, i, "max_time", "the last row must end above 86400 s");
  }
}

}  // namespace CompoundInterface
