#include "scenes/GameSetup.h"

#include "framework/SaveCommands.h"
#include "scenes/FrameworkTemplates.h"
#include "scenes/MergeScene.h"
#include "scenes/StartScene.h"

namespace game {

void RegisterGame() {
  RegisterSaveCommands();
  RegisterFrameworkTemplates();
  RegisterMergeScene();
  RegisterStartScene();
}

std::string FirstScene() { return kStartScene; }

// Two level-1 guns on the board, a look at them, one dragged onto the other, and the
// level-2 gun that the merge makes.
std::string DemoScript() {
  return "set SpaceUseList [0,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]\n"
         "until Canvas/Compose/Board/Bows 30\n"
         "wait 5\n"
         "scene\n"
         "get Canvas/Compose/Board/Bows/0/LevelBg/Text\n"
         "get Canvas/Compose/Board/Bows/0/Income\n"
         "drag Canvas/Compose/Board/Spaces/1 Canvas/Compose/Board/Spaces/0\n"
         "wait 1\n"
         "get Canvas/Compose/Board/Bows/1/LevelBg/Text\n"
         "get Canvas/Compose/Board/Bows/1/Income\n";
}

}  // namespace game
