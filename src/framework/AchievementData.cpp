/*
 * Fills one achievement from a table row, looking cells up by column name. Some members differ
 * from their columns: unlockLevel is read from "accept_gun_level".
 */
#include "framework/AchievementData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

AchievementData::AchievementData(const TableRow& data) {
  RecordImport in(data, "成就", "id");
  id = in.Int("id");
  efforDesc = in.Text("effort_desc");
  unlockLevel = in.Count("accept_gun_level");
  diamond = in.Count("diamond");
  name = in.Text("effort_name");
  getNum = in.Count("getNum");
  starNum = in.Count("starNum");
}

}  // namespace CompoundInterface
