#include "platform/backend/sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SameDrawList.h"

namespace qm {

namespace {
constexpr int kMargin = 2;         // pixels past an item's edges that filtering and smoothing may touch
constexpr int kNear = 6;           // boxes closer than this are drawn as one
constexpr size_t kMostBoxes = 8;   // each box runs the interface's items and the 3D view once more
constexpr double kMostShare = 0.6; // boxes over more of the area than this: the whole frame

PixelBox Cut(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
PixelBox Join(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
double Area(const PixelBox& b) { return b.empty() ? 0 : static_cast<double>(b.width()) * b.height(); }
bool Near(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 + kNear && b.x0 <= a.x1 + kNear && a.y0 <= b.y1 + kNear && b.y0 <= a.y1 + kNear;
}

// Whole pixels around a span of pixel coordinates, far values held to a range ints keep;
// false when a coordinate is not a number.
bool Span(float lo, float hi, int* first, int* end) {
  if (!(lo <= hi)) return false;
  constexpr float kFar = 1e8f;
  *first = static_cast<int>(std::floor(std::clamp(lo, -kFar, kFar)));
  *end = static_cast<int>(std::ceil(std::clamp(hi, -kFar, kFar)));
  return true;
}

// Adds `box` to boxes that stay apart: it takes in every box near it, and the two boxes whose
// join wastes least become one while there are more than `most`.
void Insert(std::vector<PixelBox>& boxes, PixelBox box, size_t most) {
  if (box.empty()) return;
  for (bool took = true; took;) {
    took = false;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (Near(boxes[i], box)) {
        box = Join(box, boxes[i]);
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
      double w = Area(Join(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
      if (waste < 0 || w < waste) {
        waste = w;
        a = i;
        b = j;
      }
    }
  const PixelBox joined = Join(boxes[a], boxes[b]);
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(a));
  Insert(boxes, joined, most);
}
// Where two lists of different lengths differ: the items before `first`, and those after the
// ends, are alike in both, in order.
struct Stretch {
  size_t first = 0, beforeEnd = 0, nowEnd = 0;
};
template <class T, class Alike>
Stretch Changed(const std::vector<T>& before, const std::vector<T>& now, Alike alike) {
  const size_t shorter = std::min(before.size(), now.size());
  size_t first = 0, last = 0;
  while (first < shorter && alike(before[first], now[first])) ++first;
  while (last < shorter - first && alike(before[before.size() - 1 - last], now[now.size() - 1 - last])) ++last;
  return {first, before.size() - last, now.size() - last};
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
    if (Span(tl.x, br.x, &c.x0, &c.x1) && Span(tl.y, br.y, &c.y0, &c.y1)) b = Cut(b, c);
  }
  b = Cut(b, area);
  return b.empty() ? PixelBox{} : b;
}

void MergeBoxes(std::vector<PixelBox>& boxes, size_t most) {
  std::vector<PixelBox> apart;
  for (const PixelBox& b : boxes) Insert(apart, b, std::max<size_t>(most, 1));
  boxes = std::move(apart);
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
  auto add = [&](const PixelBox& b) { Insert(boxes, Cut(b, area), kMostBoxes); };
  const std::vector<DrawItem2D>&was = before.items2d, &is = now.items2d;
  if (was.size() == is.size()) {
    for (size_t i = 0; i < is.size(); ++i)
      if (!SameItem(was[i], is[i])) {
        add(pixels(was[i]));
        add(pixels(is[i]));
      }
  } else {
    // Items came or went: every item of the changed stretch, as it was and as it is.
    const Stretch s = Changed(was, is, SameItem);
    for (size_t i = s.first; i < s.beforeEnd; ++i) add(pixels(was[i]));
    for (size_t i = s.first; i < s.nowEnd; ++i) add(pixels(is[i]));
  }
  if (now.hasEye && !SameWorld(before, now)) {
    std::vector<PixelBox> finer;
    if (worldBoxes && worldBoxes(before, now, &finer)) {
      for (const PixelBox& b : finer) add(Cut(b, world));
    } else {
      add(world);
    }
  }
  double covered = 0;
  for (const PixelBox& b : boxes) covered += Area(b);
  if (covered > kMostShare * Area(area)) {
    d.whole = true;
    return d;
  }
  d.boxes = std::move(boxes);
  return d;
}

}  // namespace qm
