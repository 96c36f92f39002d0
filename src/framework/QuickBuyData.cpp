/*
 * Fills one offer row by column name; the two purchase columns become lists of gun levels.
 */
#include "framework/QuickBuyData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

QuickBuyData::QuickBuyData(const TableRow& data) {
  RecordImport in(data, "快捷买车", "gun_level");
  level = in.Count("gun_level");
  diamondBuy = in.IntList("diamond_buy");
  coinsBuy = in.IntList("coin_buy");
  AdGift = in.Count("AD_gift");
}

}  // namespace CompoundInterface
