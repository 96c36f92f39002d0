// Where the 3D view must be drawn again between two frames: the screen boxes of the solids
// that moved, changed kind or colour, so that the window redraws only around them.
#pragma once

#include <vector>

#include "platform/core/DrawList.h"
#include "platform/backend/sdl/OpenArea.h"

namespace qm {

// Boxes of a width x height view (pixels, rows from the top) where the 3D picture of `now` may
// differ from `before`; false when the whole view must be drawn again (eye, field of view or
// clip planes changed, a solid reaching behind the eye). Solids of lists of one length are
// compared index by index; each changed one adds its old and its new box. Lists of different
// lengths are lined up on the runs they share at both ends; every solid between adds its box.
// The boxes are kept apart and few as InsertBox keeps them (DamageBoxes.h).
[[nodiscard]] bool WorldDamage(const DrawList& before, const DrawList& now, int width, int height,
                               std::vector<PixelBox>* boxes);

// Pixels a solid's box grows by on each side (rounding, the rasteriser's edge rules).
inline constexpr int kWorldDamageMargin = 2;

}  // namespace qm
