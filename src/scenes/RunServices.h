// The objects that live for the whole run (language, save manager, game manager, panel
// stack, sound manager, and the services of later layers), made once by the first scene.
#pragma once

namespace game {

// Makes the run's services when they do not exist yet, in the order the launch needs:
// language first (before any table), then the save manager (before anything reads the
// player record), the game manager, the panel stack and the sound manager, then the ad
// manager, the two analytics managers and the deep-link receiver.
void EnsureRunServices();

}  // namespace game
