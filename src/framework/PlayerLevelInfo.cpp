/*
 * Fills one level from a table row, reading by column name; the coin reward is kept as text and
 * not parsed here.
 */
#include "framework/PlayerLevelInfo.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

PlayerLevelInfo::PlayerLevelInfo(const TableRow& data) {
  RecordImport in(data, "玩家等级", "user_level");
  playerLevel = in.Count("user_level");
  levelUpEXP = in.Count("level_up_exp");
  MaxSpace = in.Count("max_space");
  levelUpReward = in.Text("level_up_reward");
  rewardDiamond = in.Count("reward_diamond");
}

}  // namespace CompoundInterface
