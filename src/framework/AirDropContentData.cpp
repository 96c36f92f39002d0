/*
 * Fills one gift record from a table row by column name; the weight goes through Percent, the
 * other three values through Count.
 */
#include "framework/AirDropContentData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

AirDropContentData::AirDropContentData(const TableRow& data) {
  RecordImport in(data, "降落伞礼包内容", "bonusplane_maxlevel");
  playerlevel = in.Count("bonusplane_maxlevel");
  randomweight = in.Percent("random_weight_02");
  incomeTime = in.Count("incomeTime");
  cooldownTime = in.Count("cooldownTime");
}

}  // namespace CompoundInterface
