// What the interface leaves open of the 3D view: the box around every pixel of the canvas
// area that no opaque interface picture covers.
#pragma once

#include <vector>

namespace qm {

// Pixels [x0, x1) x [y0, y1), rows counted from the top.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] int width() const { return x1 - x0; }
  [[nodiscard]] int height() const { return y1 - y0; }
  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
  // Every pixel of `o` is in this box (an empty box is in every box).
  [[nodiscard]] bool Holds(const PixelBox& o) const {
    return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1);
  }
  bool operator==(const PixelBox&) const = default;
};

// The smallest box around the pixels of a `width` x `height` area outside every box of
// `covers`; empty when they cover it all.
[[nodiscard]] PixelBox OpenArea(int width, int height, std::vector<PixelBox> covers);

}  // namespace qm
