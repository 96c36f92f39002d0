// The loading scene "start", the first scene of every launch: it makes the run's services
// and shows the loading screen.
#pragma once

namespace game {

inline constexpr const char* kStartScene = "start";

// Registers "start" with the running engine.
void RegisterStartScene();
// Builds the scene's objects (the registered builder).
void BuildStartScene();

}  // namespace game
