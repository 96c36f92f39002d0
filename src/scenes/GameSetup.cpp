#include "scenes/GameSetup.h"

#include "framework/SaveCommands.h"
#include "scenes/FrameworkTemplates.h"
#include "scenes/MergeScene.h"

namespace game {

void RegisterGame() {
  RegisterSaveCommands();
  RegisterFrameworkTemplates();
  RegisterMergeScene();
}

std::string FirstScene() { return ""; }

std::string DemoScript() { return "frames 60\nscene\n"; }

}  // namespace game
