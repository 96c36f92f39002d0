/*
 * Fills one level-up offer from a row, reading the chance as a fraction from 0 to 1.
 */
#include "framework/FreeLevelUpData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

FreeLevelUpData::FreeLevelUpData(const TableRow& data) {
  RecordImport in(data, "购买单位免费升级", "minus_level");
  minuslevel = in.Count("minus_level");
  levelupchance = in.Percent("freelevelup_chance");
  pluslevel = in.Count("plus_level");
}

}  // namespace CompoundInterface
