/*
 * Builds the gift ladder from table rows and checks its length, numbering and item names.
 */
#include "framework/DailyADPool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

DailyADPool::DailyADPool(const TableRows& allData) : DailyADDatas(RecordImport::Rows<DailyADData>(allData)) {}

std::optional<DailyADPool> DailyADPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<DailyADPool>(resourcePath);
}

void DailyADPool::Validate() const {
  // Must come before the loop, which indexes GiftCount rows without looking at the size.
  TableCheck::RowCount(static_cast<int>(DailyADDatas.size()), GiftCount);
  for (int i = 0; i < GiftCount; ++i) {
    const DailyADData& d = DailyADDatas[static_cast<size_t>(i)];
    // Ids follow row order from 1, so row 0 holds id 1.
    TableCheck::Key(i, "id", d.id, i + 1);
    TableCheck::Require(d.item == "Gun" || d.item == "Gold" || d.item == "Diamond", i, "item",
                        "\"" + d.item + "\" is none of Gun, Gold, Diamond");
  }
}

}  // namespace CompoundInterface
