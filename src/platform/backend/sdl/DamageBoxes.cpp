/*
 * Keeps a short list of pixel boxes that do not come near one another. A new box first absorbs its
 * neighbours, and if the list is then too long the cheapest pair is joined and inserted again by
 * the same path.
 */
#include "platform/backend/sdl/DamageBoxes.h"

namespace qm {

double BoxArea(const PixelBox& b) { return b.empty() ? 0 : static_cast<double>(b.width()) * b.height(); }

// Boxes that do not meet give crossed edges, not a zero box, so the result needs an empty() test
// before use.
PixelBox CutBox(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox JoinBoxes(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool NearBoxes(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 + kDamageNear && b.x0 <= a.x1 + kDamageNear && a.y0 <= b.y1 + kDamageNear &&
         b.y0 <= a.y1 + kDamageNear;
}

void InsertBox(std::vector<PixelBox>& boxes, PixelBox box, size_t most) {
  if (box.empty()) return;
  most = std::max<size_t>(most, 1);
  // Scans again from the start after each join, because the grown box may now be near one it had
  // passed.
  for (bool took = true; took;) {
    took = false;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (NearBoxes(boxes[i], box)) {
        box = JoinBoxes(box, boxes[i]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        took = true;
        break;
      }
  }
  boxes.push_back(box);
  if (boxes.size() <= most) return;
  size_t a = 0, b = 1;
  double waste = -1;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      // Pixels the join would add: two 10 x 10 boxes side by side with a gap of 10 join to 300,
      // wasting 100.
      const double w = BoxArea(JoinBoxes(boxes[i], boxes[j])) - BoxArea(boxes[i]) - BoxArea(boxes[j]);
      if (waste < 0 || w < waste) {
        waste = w;
        a = i;
        b = j;
      }
    }
  const PixelBox joined = JoinBoxes(boxes[a], boxes[b]);
  // b is larger than a, so erasing it first leaves index a valid.
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(a));
  InsertBox(boxes, joined, most);
}

void MergeBoxes(std::vector<PixelBox>& boxes, size_t most) {
  std::vector<PixelBox> apart;
  for (const PixelBox& b : boxes) InsertBox(apart, b, most);
  boxes = std::move(apart);
}

}  // namespace qm
