/*
 * Maps a panel kind to its name by using the enum value as index.
 */
#include "framework/ComPanelType.h"


std::string ToString(ComPanelType type) {
  // The nullptr holds the place of the unused value 28, so that 29 still gives "PigPanel"; without
  // it the later names would shift by one. For 28 itself the result is "28".
  static constexpr const char* kNames[] = {
      "RotateWheelPanel", "SpeedPanel", "StorePanel", "LevelUpPanel", "TimePropPanel", "SignInPanel",
      "ChartsPanel", "MissionPanel", "AirDropPanel", "PlayerLevelPanel", "SelectPanel", "SettingPanel",
      "UnlockPanel", "OfflinePanel", "RewardPanel", "TutorialPanel", "SettleMentPanel", "PausePanel",
      "TipsPanel", "New3DSelectPanel", "RewardTipsPanel", "RatePanel", "MinLevelPanel", "AddTiLiPanel",
      "DailyADPanel", "SuperRewardPanel", "EndlessPanel", "PetRewardPanel", nullptr, "PigPanel",
      "WuRenJiPanel", "RankPanel", "TaskPanel"};
  constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
  const auto v = static_cast<int>(type);
  if (v >= 0 && v < kCount && kNames[v]) return kNames[v];
  return std::to_string(v);
}
