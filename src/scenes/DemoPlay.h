// The headless run without a script: the first minutes of play, told in plain words.
#pragma once

#include <iosfwd>

namespace qm {
class Engine;
}

namespace game {

// Plays the demo on `engine` (its first scene loaded) and tells `out` what the player sees;
// returns 0, or 1 with the reason on `err` when a step fails.
int PlayDemo(qm::Engine& engine, std::ostream& out, std::ostream& err);

}  // namespace game
