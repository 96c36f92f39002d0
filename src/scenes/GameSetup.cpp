#include "scenes/GameSetup.h"

#include "framework/SaveCommands.h"

namespace game {

void RegisterGame() { qm::RegisterSaveCommands(); }

std::string FirstScene() { return ""; }

std::string DemoScript() { return "frames 60\nscene\n"; }

}  // namespace game
