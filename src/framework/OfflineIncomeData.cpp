/*
 * Fills one band from a table row, reading each field by its column name through RecordImport.
 */
#include "framework/OfflineIncomeData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

OfflineIncomeData::OfflineIncomeData(const TableRow& data) {
  RecordImport in(data, "离线收益", "id");
  id = in.Int("id");
  minTime = in.Float("min_time");
  maxTime = in.Float("max_time");
  multiple = in.Float("revenue_multiple");
}

}  // namespace CompoundInterface
