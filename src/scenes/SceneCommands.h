// The driver's `load SCENE`: replaces the running scene, as a scene change in play does.
#pragma once

namespace game {

void RegisterSceneCommands();

}  // namespace game
