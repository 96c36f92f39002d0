/*
 * Reads one wheel segment from a table row, taking its id, prize text and weight by column name.
 */
#include "framework/LuckyWheelData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

LuckyWheelData::LuckyWheelData(const TableRow& data) {
  RecordImport in(data, "幸运转盘", "id");
  id = in.Int("id");
  prize = in.Text("prize");
  probability = in.Count("probability");
}

}  // namespace CompoundInterface
