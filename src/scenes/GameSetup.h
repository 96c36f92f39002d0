// Registers the game's scenes, templates, sprites and driver commands with the engine.
#pragma once

#include <string>

namespace game {

void RegisterGame();
// The scene a launch starts with.
std::string FirstScene();
// The script the headless run plays when none is given: the first minutes of play.
std::string DemoScript();

}  // namespace game
