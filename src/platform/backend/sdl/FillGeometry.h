// The visible part of a filled image, as triangles in the image's unit square (u right,
// v up, both 0..1).
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/UiLook.h"

namespace qm {

struct FillShape {
  std::vector<Vec2> points;  // three per triangle
  float Area() const;
};

// `amount` is read clamped to 0..1. Horizontal origin 0 is the left edge, 1 the right;
// vertical 0 the bottom, 1 the top. Radial90 turns about a corner (0 lower left, 1 upper
// left, 2 upper right, 3 lower right), Radial180 about the middle of an edge (0 bottom,
// 1 left, 2 top, 3 right), Radial360 about the centre starting towards an edge (0 bottom,
// 1 right, 2 top, 3 left).
FillShape MakeFillShape(ImageLook::FillMethod method, int origin, bool clockwise, float amount);

}  // namespace qm
