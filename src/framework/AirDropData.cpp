/*
 * Fills one reward row by column name: two candidate gun levels and, read through Percent, the
 * weight of the first.
 */
#include "framework/AirDropData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

AirDropData::AirDropData(const TableRow& data) {
  RecordImport in(data, "空投赠送", "gun_level");
  level = in.Count("gun_level");
  randomLevel1 = in.Count("random_level_01");
  randomWeight = in.Percent("random_weight_01");
  randomLevel2 = in.Count("random_level_02");
}

}  // namespace CompoundInterface
