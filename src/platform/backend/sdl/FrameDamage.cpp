#include "platform/backend/sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/DamageBoxes.h"
#include "platform/backend/sdl/SameDrawList.h"

namespace qm {

namespace {
constexpr int kMargin = 2;         // pixels past an item's edges that filtering and smoothing may touch
constexpr double kMostShare = 0.6; // boxes over more of the area than this: the whole frame

// Whole pixels around a span of pixel coordinates, far values held to a range ints keep;
// false when a coordinate is not a number.
bool Span(float lo, float hi, int* first, int* end) {
  if (!(lo <= hi)) return false;
  constexpr float kFar = 1e8f;
  *first = static_cast<int>(std::floor(std::clamp(lo, -kFar, kFar)));
  *end = static_cast<int>(std::ceil(std::clamp(hi, -kFar, kFar)));
  return true;
}

}  // namespace

PixelBox ItemPixels(const DrawItem2D& item, const Rect& drawn, const CanvasViewport& view) {
  const PixelBox area{0, 0, view.width, view.height};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (float u : {drawn.xMin(), drawn.xMax()})
    for (float v : {drawn.yMin(), drawn.yMax()}) {
      const Vec3 w = item.matrix.ApplyToPoint({u, v, 0});
      const Vec2 p = view.ToAreaPixels({w.x, w.y});
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  PixelBox b;
  if (!Span(x0, x1, &b.x0, &b.x1) || !Span(y0, y1, &b.y0, &b.y1)) return area;  // anywhere
  b = {b.x0 - kMargin, b.y0 - kMargin, b.x1 + kMargin, b.y1 + kMargin};
  if (item.clipped) {
    // As the renderer cuts it: whole pixels around the clip.
    if (!(item.clip.width > 0 && item.clip.height > 0)) return {};
    const Vec2 tl = view.ToAreaPixels({item.clip.xMin(), item.clip.yMax()});
    const Vec2 br = view.ToAreaPixels({item.clip.xMax(), item.clip.yMin()});
    PixelBox c;
    if (Span(tl.x, br.x, &c.x0, &c.x1) && Span(tl.y, br.y, &c.y0, &c.y1)) b = CutBox(b, c);
  }
  b = CutBox(b, area);
  return b.empty() ? PixelBox{} : b;
}

FrameDamage FindDamage(const DrawList& before, const DrawList& now, int width, int height, const PixelBox& world,
                       const ItemPixelsFn& pixels, const WorldBoxesFn& worldBoxes) {
  FrameDamage d;
  if (before.hasEye != now.hasEye) {
    d.whole = true;
    return d;
  }
  const PixelBox area{0, 0, width, height};
  std::vector<PixelBox> boxes;
  auto add = [&](const PixelBox& b) { InsertBox(boxes, CutBox(b, area)); };
  const std::vector<DrawItem2D>&was = before.items2d, &is = now.items2d;
  if (was.size() == is.size()) {
    for (size_t i = 0; i < is.size(); ++i)
      if (!SameItem(was[i], is[i])) {
        add(pixels(was[i]));
        add(pixels(is[i]));
      }
  } else {
    // Items came or went: every item of the changed stretch, as it was and as it is.
    const ChangedStretch s = FindChangedStretch(was, is, SameItem);
    for (size_t i = s.first; i < s.beforeEnd; ++i) add(pixels(was[i]));
    for (size_t i = s.first; i < s.nowEnd; ++i) add(pixels(is[i]));
  }
  if (now.hasEye && !SameWorld(before, now)) {
    std::vector<PixelBox> finer;
    if (worldBoxes && worldBoxes(before, now, &finer)) {
      for (const PixelBox& b : finer) add(CutBox(b, world));
    } else {
      add(world);
    }
  }
  double covered = 0;
  for (const PixelBox& b : boxes) covered += BoxArea(b);
  if (covered > kMostShare * BoxArea(area)) {
    d.whole = true;
    return d;
  }
  d.boxes = std::move(boxes);
  return d;
}

}  // namespace qm
