/*
 * Clips the covers to the area, cuts the rows into bands at their top and bottom edges, sweeps
 * each band left to right for open columns, and joins those extents into one box.
 */
#include "platform/backend/sdl/OpenArea.h"

#include <algorithm>

namespace qm {

PixelBox OpenArea(int width, int height, std::vector<PixelBox> covers) {
  const PixelBox all{0, 0, width, height};
  if (all.empty()) return {};
  std::vector<int> rows{0, height};
  for (PixelBox& c : covers) {
    c = {std::max(c.x0, 0), std::max(c.y0, 0), std::min(c.x1, width), std::min(c.y1, height)};
    if (c.empty()) continue;
    rows.push_back(c.y0);
    rows.push_back(c.y1);
  }
  std::erase_if(covers, [](const PixelBox& c) { return c.empty(); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::sort(covers.begin(), covers.end(), [](const PixelBox& a, const PixelBox& b) { return a.x0 < b.x0; });
  // Starts inside out, so the first open band sets all four sides and it stays empty when none is
  // open.
  PixelBox open{width, height, 0, 0};
  // Band by band (rows between two box edges): the first and the last open column.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const int top = rows[i], bottom = rows[i + 1];
    // With width 10 and covers [0,4) and [6,10), reach stops at 4, giving first 4 and last 6.
    int first = -1, last = -1, reach = 0;
    for (const PixelBox& c : covers) {
      if (c.y0 > top || c.y1 < bottom) continue;
      if (c.x0 > reach) {
        if (first < 0) first = reach;
        last = c.x0;
      }
      reach = std::max(reach, c.x1);
    }
    if (reach < width) {
      if (first < 0) first = reach;
      last = width;
    }
    if (first < 0) continue;
    open = {std::min(open.x0, first), std::min(open.y0, top), std::max(open.x1, last), std::max(open.y1, bottom)};
  }
  return open.empty() ? PixelBox{} : open;
}

}  // namespace qm
