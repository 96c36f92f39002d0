/*
 * Fills one item from its row through RecordImport, taking the price from the diamond_price
 * column.
 */
#include "framework/TimeItemData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

TimeItemData::TimeItemData(const TableRow& data) {
  RecordImport in(data, "时间道具", "id");
  id = in.Int("id");
  item = in.Text("item");
  diamond = in.Count("diamond_price");
}

}  // namespace CompoundInterface
