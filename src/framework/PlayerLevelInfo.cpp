#include "framework/PlayerLevelInfo.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

PlayerLevelInfo::PlayerLevelInfo(const TableRow& data) {
  RecordImport in(data, "玩家等级", "user_level");
  playerLevel = in.Int("user_level");
  levelUpEXP = in.Int("level_up_exp");
  MaxSpace = in.Int("max_space");
  levelUpReward = in.Text("level_up_reward");
  rewardDiamond = in.Int("reward_diamond");
}

}  // namespace CompoundInterface
