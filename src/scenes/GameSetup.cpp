/*
 * Gathers the game's start-up steps in one place: RegisterGame calls the registration function of
 * each area, FirstScene names the scene to open, and MissingTables probes the table files. The
 * three share no state here and can be called independently.
 */
#include "scenes/GameSetup.h"

#include "merge/ComposeGameController.h"
#include "platform/core/Assets.h"

#include "framework/DeveloperCommands.h"
#include "framework/SaveCommands.h"
#include "services/AdCommands.h"
#include "scenes/BattleScenes.h"
#include "scenes/FrameworkTemplates.h"
#include "scenes/MergeScene.h"
#include "scenes/SceneCommands.h"
#include "scenes/StartScene.h"

namespace game {

void RegisterGame() {
  RegisterSaveCommands();
  RegisterDeveloperCommands();
  RegisterAdCommands();
  RegisterSceneCommands();
  RegisterFrameworkTemplates();
  RegisterMergeScene();
  RegisterBattleScenes();
  RegisterStartScene();
}

std::string FirstScene() { return kStartScene; }

// Merge tables come in two language variants, battle tables in one. With `chinese` set, "BowsPool"
// is looked up as the table folder plus "BowsPoolzh", while "Data/GunTypePool" stays as it is.
std::vector<std::string> MissingTables(bool chinese) {
  static const char* const kMerge[] = {"BowsPool",        "SignInPool",       "AirDropPool",    "FreeGiftPool",
                                       "BuffCardPool",    "QuickBuyPool",     "TimeItemPool",   "LuckyWheelPool",
                                       "AchievementPool", "FreeLevelUpPool",  "PlayerLevelData", "DailyMissionPool",
                                       "OfflineIncomePool", "DailyADPool",    "RankRewardPool", "RankTaskPool"};
  static const char* const kBattle[] = {"Data/gameLevelPool", "Data/GunTypePool", "Data/LevelAndEnemyGradePool",
                                        "Data/EnemyGradeAndHpPool"};
  std::vector<std::string> paths;
  for (const char* name : kMerge)
    paths.push_back(std::string(ComposeGameController::kTableFolder) + name + (chinese ? "zh" : ""));
  for (const char* path : kBattle) paths.emplace_back(path);
  std::vector<std::string> missing;
  // Lookup uses the path without an extension; ".csv" is added just for the reported name. The
  // result keeps the lookup order, merge tables first.
  for (const std::string& path : paths)
    if (!qm::Assets::LoadText(path)) missing.push_back(path + ".csv");
  return missing;
}

}  // namespace game
