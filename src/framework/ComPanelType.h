// The kinds of popup panel. A member's name is also the name of the panel's template and
// of its class.
#pragma once

#include <cstdint>
#include <string>

enum class ComPanelType : int32_t {
  RotateWheelPanel = 0,
  SpeedPanel = 1,
  StorePanel = 2,
  LevelUpPanel = 3,
  TimePropPanel = 4,
  SignInPanel = 5,
  ChartsPanel = 6,
  MissionPanel = 7,
  AirDropPanel = 8,
  PlayerLevelPanel = 9,
  SelectPanel = 10,
  SettingPanel = 11,
  UnlockPanel = 12,
  OfflinePanel = 13,
  RewardPanel = 14,
  TutorialPanel = 15,
  SettleMentPanel = 16,
  PausePanel = 17,
  TipsPanel = 18,
  New3DSelectPanel = 19,
  RewardTipsPanel = 20,
  RatePanel = 21,
  MinLevelPanel = 22,
  AddTiLiPanel = 23,
  DailyADPanel = 24,
  SuperRewardPanel = 25,
  EndlessPanel = 26,
  PetRewardPanel = 27,  // no panel class
  // 28 is not used
  PigPanel = 29,
  WuRenJiPanel = 30,
  RankPanel = 31,
  TaskPanel = 32,
};

// The member's name ("TipsPanel"), or the value in decimal for a value outside the list.
std::string ToString(ComPanelType type);
