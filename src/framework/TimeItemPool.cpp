/*
 * Builds the item list from table rows through RecordImport and loads the pool through
 * TableLoader; Validate hands the row count and the expected three to TableCheck.
 */
#include "framework/TimeItemPool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

TimeItemPool::TimeItemPool(const TableRows& allData) : timeItemDatas(RecordImport::Rows<TimeItemData>(allData)) {}

std::optional<TimeItemPool> TimeItemPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<TimeItemPool>(resourcePath);
}

void TimeItemPool::Validate() const { TableCheck::RowCount(static_cast<int>(timeItemDatas.size()), ItemCount); }

}  // namespace CompoundInterface
