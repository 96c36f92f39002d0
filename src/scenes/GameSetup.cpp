#include "scenes/GameSetup.h"

#include "framework/SaveCommands.h"

namespace game {

void RegisterGame() { RegisterSaveCommands(); }

std::string FirstScene() { return ""; }

std::string DemoScript() { return "frames 60\nscene\n"; }

}  // namespace game
