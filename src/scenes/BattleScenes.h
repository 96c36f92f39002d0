// The battle scenes: the campaign, endless and book scenes, each a town or a yard built by
// one parametrised builder with its own layout.
#pragma once

#include <string>
#include <vector>

namespace game {

// Every battle scene name, campaign first.
const std::vector<std::string>& BattleSceneNames();
// Registers the battle scenes and their templates.
void RegisterBattleScenes();

}  // namespace game
