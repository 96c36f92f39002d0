// What a won battle owes the player in diamonds. The debt enters the save's
// NeedSendDiamondNum in the same step that raises the level, so every save holds the level
// and its diamonds together, or neither; the merge screen's fly-in pays it off
// (ComposeGameController::PayOwedDiamonds), and a restart pays what is still owed.
#pragma once

namespace BattleReward {

inline constexpr int kLastLevel = 300;
inline constexpr int kCampaignDiamonds = 1;  // per won campaign level; twice with the video

// The victory's level rise, once the result screen is open: the next campaign level (up to
// the last), and the won level's diamond owed when it pays one (a campaign battle from
// level 2 on).
void RaiseLevel();
// The double-reward video paid: GameManager::ClickDouble, and a won campaign level's
// diamond owed a second time. Once per battle.
void Double();

}  // namespace BattleReward
