// The merge board scene "demo" and the templates its board makes: the space, the board
// gun, the five boxes and the particle effects.
#pragma once

namespace game {

// Registers the scene "demo" and the merge board's templates with the running engine.
void RegisterMergeScene();

}  // namespace game
