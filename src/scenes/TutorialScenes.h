// The battle tutorial's overlay and targets in "Level0", and the swipe tutorial's scene
// (not in the campaign; the driver's `load` reaches it).
#pragma once

#include "platform/core/Entity.h"

class UIManager;

namespace game {

constexpr const char* kBattleTutorialScene = "Level0";
constexpr const char* kSwipeTutorialScene = "TutorialForLevel2";

// Three rifle bandits standing in the view, 2 and 3 hidden, and the overlay that guides
// the player onto them; on the battle canvas `hud`.
void BuildBattleTutorial(qm::Transform* world, UIManager* hud);
// The swipe hint with its dummy, its start button and the first group (the director's
// object, hidden until the start).
void BuildSwipeTutorial(qm::Entity* director, UIManager* hud);
// "Prefabs/XinShouGuai": a bandit that stands still.
void RegisterTutorialTemplates();

}  // namespace game
