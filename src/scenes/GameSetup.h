// Registers the game's scenes, templates, sprites and driver commands with the engine.
#pragma once

#include <string>
#include <vector>

namespace game {

void RegisterGame();
// The scene a launch starts with.
std::string FirstScene();
// The game's table files that the assets folder lacks (the merge tables in their Chinese
// variants when `chinese`); empty when the set is complete.
std::vector<std::string> MissingTables(bool chinese);

}  // namespace game
