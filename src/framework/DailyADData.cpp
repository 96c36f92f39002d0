/*
 * Fills one gift from a table row, reading the id, item and number columns by name.
 */
#include "framework/DailyADData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

DailyADData::DailyADData(const TableRow& data) {
  RecordImport in(data, "时间道具", "id");
  id = in.Int("id");
  item = in.Text("item");
  number = in.Count("number");
}

}  // namespace CompoundInterface
