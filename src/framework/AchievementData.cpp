#include "framework/AchievementData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

AchievementData::AchievementData(const TableRow& data) {
  RecordImport in(data, "成就", "id");
  id = in.Int("id");
  efforDesc = in.Text("effort_desc");
  unlockLevel = in.Int("accept_gun_level");
  diamond = in.Int("diamond");
  name = in.Text("effort_name");
  getNum = in.Int("getNum");
  starNum = in.Int("starNum");
}

}  // namespace CompoundInterface
