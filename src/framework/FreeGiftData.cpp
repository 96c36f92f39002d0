/*
 * Fills one free gift row: two candidate gun levels and the chance, as a fraction, of the first.
 */
#include "framework/FreeGiftData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

FreeGiftData::FreeGiftData(const TableRow& data) {
  RecordImport in(data, "免费单位礼包", "gun_level");
  level = in.Count("gun_level");
  randomLevel1 = in.Count("random_level_01");
  randomWeight = in.Percent("random_weight_01");
  randomLevel2 = in.Count("random_level_02");
}

}  // namespace CompoundInterface
