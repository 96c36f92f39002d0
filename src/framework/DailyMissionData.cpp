/*
 * Fills one daily task from a table row, reading its text, unlock level and rewards by column
 * name.
 */
#include "framework/DailyMissionData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

DailyMissionData::DailyMissionData(const TableRow& data) {
  RecordImport in(data, "每日任务", "id");
  id = in.Int("id");
  taskDesc = in.Text("task_desc");
  unlockLevel = in.Count("accept_user_level");
  award = in.Count("award");
  diamond = in.Count("diamond");
}

}  // namespace CompoundInterface
