/*
 * Fills one speed-up record from a table row: the price is read as a count, the times and the
 * multiple as floats.
 */
#include "framework/SpeedTimeData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

SpeedTimeData::SpeedTimeData(const TableRow& data) {
  RecordImport in(data, "加速时间", "speed_up_min_time");
  minTime = in.Float("speed_up_min_time");
  maxTime = in.Float("speed_up_max_time");
  diamondPrice = in.Count("diamond_price");
  freeTime = in.Float("free_time");
  mulitiple = in.Float("multiple");
}

}  // namespace CompoundInterface
