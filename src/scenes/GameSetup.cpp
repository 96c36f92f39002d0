#include "scenes/GameSetup.h"

#include "merge/ComposeGameController.h"
#include "platform/Assets.h"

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
  for (const std::string& path : paths)
    if (!qm::Assets::LoadText(path)) missing.push_back(path + ".csv");
  return missing;
}

// The first minutes of a new player: two level-1 guns, the HUD's coins, income per second
// and level; two quick buys fill the board, a merge makes a level-2 gun (its unlock popup
// shows and is closed) and experience, the next buy fills the board again and one more is
// refused with the tip; then the coins grow.
std::string DemoScript() {
  const std::string buy = "Canvas/Compose/UI/BottomButtonBar/AddButton";
  const std::string unlock = "Canvas/PopUpWindows/UnlockPanel(Clone)";
  return "set HaveComputeEnterGame true\n"
         "set SpaceUseList [0,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]\n"
         "until Canvas/Compose/Board/Bows 30\n"
         "wait 2\n"
         "scene\n"
         "get text_Gold\n"
         "get text_GoldSecond\n"
         "get text_Level\n"
         "get " + buy + "/Text\n"
         "tap " + buy + "\n"
         "tap " + buy + "\n"
         "wait 1\n"
         "get text_Gold\n"
         "get text_GoldSecond\n"
         "get " + buy + "/Text\n"
         "drag Canvas/Compose/Board/Spaces/1 Canvas/Compose/Board/Spaces/0\n"
         "until " + unlock + " 5\n"
         "wait 0.5\n"
         "get " + unlock + "/Back/Content/text_Name\n"
         "tap " + unlock + "/Back/Content/btn_Close\n"
         "wait 1\n"
         "get Canvas/Compose/Board/Bows/1/LevelBg/Text\n"
         "get text_GoldSecond\n"
         "get LevelSlider\n"
         "tap " + buy + "\n"
         "tap " + buy + "\n"
         "get Canvas/PopUpWindows/TipsPanel(Clone)/Back/Content/text_Tips\n"
         "wait 60\n"
         "get text_Gold\n"
         "get text_GoldSecond\n";
}

}  // namespace game
