// Which solids of the 3D view the eye can see, and how large each is on the screen: the
// view skips the ones outside the eye's pyramid and draws the small ones with fewer facets.
#pragma once

#include "platform/core/DrawList.h"

namespace qm {

struct SolidOnScreen {
  bool seen = false;  // some of its bounding sphere lies inside the eye's pyramid
  float pixels = 0;   // the bounding sphere's radius on the screen, in pixels
};

// `aspect` is width over height; `heightPixels` the picture's height.
[[nodiscard]] SolidOnScreen OnScreen(const DrawItem3D& solid, const ViewEye& eye, float aspect, int heightPixels);

// Below this radius on the screen a solid is drawn with its coarse mesh.
inline constexpr float kCoarseBelowPixels = 12;

}  // namespace qm
