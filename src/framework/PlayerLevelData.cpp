/*
 * Turns table rows into the list of player levels and checks its length and order.
 */
#include "framework/PlayerLevelData.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

PlayerLevelData::PlayerLevelData(const TableRows& allData)
    : playerLevelDatas(RecordImport::Rows<PlayerLevelInfo>(allData)) {}

std::optional<PlayerLevelData> PlayerLevelData::Load(const std::string& resourcePath) {
  return TableLoader::Load<PlayerLevelData>(resourcePath);
}

void PlayerLevelData::Validate() const {
  // The loop below indexes up to LevelCount without looking at the size, so the count is checked
  // first.
  TableCheck::RowCount(static_cast<int>(playerLevelDatas.size()), LevelCount);
  for (int i = 0; i < LevelCount; ++i) {
    const PlayerLevelInfo& p = playerLevelDatas[static_cast<size_t>(i)];
    // Level 1 stands at index 0 and level 40 at index 39.
    TableCheck::Key(i, "user_level", p.playerLevel, i + 1);
    TableCheck::Require(p.levelUpEXP >= 1, i, "level_up_exp", "must be at least 1");
  }
}

}  // namespace CompoundInterface
