#include "scenes/GameSetup.h"

namespace game {

void RegisterGame() {}

std::string FirstScene() { return ""; }

std::string DemoScript() { return "frames 60\nscene\n"; }

}  // namespace game
