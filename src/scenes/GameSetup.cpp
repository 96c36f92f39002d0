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

std::string DemoScript() { return "frames 60\nscene\n"; }

}  // namespace game
