// Where the 3D subsystems run in the engine's frame: the fixed steps (component callbacks,
// then bodies) after the starts and before the per-frame callbacks; the navigation step
// after the routines, delayed calls and tweens, before the late callbacks. Called by the
// frame loop only.
#pragma once

namespace qm::detail {

void RunFixedSteps();  // game time of this frame
void RunNavigation();  // game time of this frame
// A new engine: default screen size, no carried step time, the built-in layer names.
void Reset3D();

}  // namespace qm::detail
