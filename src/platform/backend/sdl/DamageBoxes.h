// The boxes a frame draws again: kept apart and few, since each one runs the interface's
// items and the 3D view once more; and where two lists of different lengths differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/backend/sdl/OpenArea.h"

namespace qm {

// Boxes closer than this many pixels are drawn as one.
inline constexpr int kDamageNear = 6;
// More boxes than this are joined, the pair whose join wastes least first.
inline constexpr size_t kDamageMostBoxes = 8;

[[nodiscard]] PixelBox CutBox(const PixelBox& a, const PixelBox& b);
[[nodiscard]] PixelBox JoinBoxes(const PixelBox& a, const PixelBox& b);
[[nodiscard]] double BoxArea(const PixelBox& b);
// Whether two boxes overlap or lie within kDamageNear pixels of each other.
[[nodiscard]] bool NearBoxes(const PixelBox& a, const PixelBox& b);

// Adds `box` to boxes that stay apart: it takes in every box near it, and the two boxes whose
// join wastes least become one while there are more than `most`. An empty box adds nothing.
void InsertBox(std::vector<PixelBox>& boxes, PixelBox box, size_t most = kDamageMostBoxes);
// The same for a whole list of boxes.
void MergeBoxes(std::vector<PixelBox>& boxes, size_t most = kDamageMostBoxes);

// Where two lists of different lengths differ: the items before `first`, and those from
// `beforeEnd` and `nowEnd` on, are alike in both, in order.
struct ChangedStretch {
  size_t first = 0, beforeEnd = 0, nowEnd = 0;
};
template <class T, class Alike>
[[nodiscard]] ChangedStretch FindChangedStretch(const std::vector<T>& before, const std::vector<T>& now, Alike alike) {
  const size_t shorter = std::min(before.size(), now.size());
  size_t first = 0, last = 0;
  while (first < shorter && alike(before[first], now[first])) ++first;
  while (last < shorter - first && alike(before[before.size() - 1 - last], now[now.size() - 1 - last])) ++last;
  return {first, before.size() - last, now.size() - last};
}

}  // namespace qm
