// Scene names, the campaign battle scene of a level, scene loading and the short tip
// texts that screens show as toasts (Chinese or English by LanguageManager).
#pragma once

#include <array>
#include <string>
#include <string_view>

class LoadSceneManager {
 public:
  static inline const std::string StartScene = "start";   // the loading scene
  static inline const std::string ComposeScene = "demo";  // the merge board
  // Campaign battle scenes; levels 1 and 2 play in entry 0, 3 and 4 in entry 1, ...
  static constexpr std::array<std::string_view, 14> GameScenes = {"Level1", "Level2", "Level3", "Level4", "Level5",
                                                                  "1",      "3",      "4",      "5",      "Level10",
                                                                  "Level6", "Level7", "Level8", "Level9"};

  // The save record's NowLevel when first asked for.
  static int SceneIndex();

  // Replaces the current scene by `name`.
  static void LoadImmediately(const std::string& name);
  // The campaign scene of the save record's NowLevel, or of `nowLevel`: entry
  // ((n − 1) / 2) mod 14 with division toward zero, so level 0 plays in "Level1".
  static std::string GameScene();
  static std::string GameScene(int nowLevel);
  static bool IsOdd(int n);

  static std::string GetNoSpace();
  static std::string GetNoGold();
  static std::string GetNoDiamond();
  static std::string GetNoTiLi();
  // English: the kills still missing to 300, from the save record's KillZombieNum.
  static std::string GetCunQianNoAchieve();
  static std::string GetCunQianNoAchieve(int killZombieNum);
  static std::string GetCunQianNoTimes();
  static std::string GetMaxLevel();
  static std::string GetComingSoon();
  static std::string GetWaitReward();
  static std::string GetNoFreeTimes();
  static std::string SummonNoFreeTimes();
  static std::string SummonLock();
  static std::string UnlockAfter();
};
