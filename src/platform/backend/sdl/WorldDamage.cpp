#include "platform/backend/sdl/WorldDamage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace qm {

namespace {
// Value for value; a value that is not a number never matches, so its solid is drawn again.
bool SameMatrix(const Mat4& a, const Mat4& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!(a.m[r][c] == b.m[r][c])) return false;
  return true;
}
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameSolid(const DrawItem3D& a, const DrawItem3D& b) {
  return a.kind == b.kind && SameMatrix(a.world, b.world) && SameColor(a.color, b.color);
}
// The sun and the fog are the view's own, not the list's: besides the solids, only the eye
// changes how a pixel is lit (the fog goes by the distance from it).
bool SameEye(const ViewEye& a, const ViewEye& b) {
  return SameMatrix(a.worldToCamera, b.worldToCamera) && a.fieldOfView == b.fieldOfView && a.nearClip == b.nearClip &&
         a.farClip == b.farClip;
}

// The corners of the box around each unit solid, in its own space.
struct SolidBounds {
  Vec3 lo, hi;
};
SolidBounds UnitBounds(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Capsule:
    case ShapeKind::Cylinder: return {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
    case ShapeKind::Plane: return {{-5, 0, -5}, {5, 0, 5}};
    case ShapeKind::Box:
    case ShapeKind::Sphere:
    case ShapeKind::Cone: break;
  }
  return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
}

enum class DamagePlacement { Unseen, Seen, Whole };

// The eye's perspective as the window's 3D view draws it: camera space x right, y up, z
// forward, the vertical field of view, the aspect of the view.
class ViewProjection {
 public:
  ViewProjection(const ViewEye& eye, int width, int height) : eye_(eye), width_(width), height_(height) {
    const float f = 1.0f / std::tan(eye.fieldOfView * Calc::Deg2Rad / 2);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Pixels per unit of x / z and y / z from the view's centre.
    across_ = f / aspect * static_cast<float>(width) / 2;
    up_ = f * static_cast<float>(height) / 2;
  }

  // The pixels the solid may cover, grown by the margin and clipped to the view; Whole when
  // its bounds reach from behind the eye to past the near plane, or its numbers are not finite.
  DamagePlacement Place(const DrawItem3D& solid, PixelBox& box) const {
    const Mat4 toCamera = eye_.worldToCamera * solid.world;
    const SolidBounds b = UnitBounds(solid.kind);
    Vec3 corners[8];
    float nearest = INFINITY, farthest = -INFINITY;
    for (int i = 0; i < 8; ++i) {
      const Vec3 p = toCamera.ApplyToPoint({i & 1 ? b.hi.x : b.lo.x, i & 2 ? b.hi.y : b.lo.y, i & 4 ? b.hi.z : b.lo.z});
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return DamagePlacement::Whole;
      corners[i] = p;
      nearest = std::min(nearest, p.z);
      farthest = std::max(farthest, p.z);
    }
    // Wholly before the near plane or past the far one, it is clipped away.
    if (farthest < eye_.nearClip || nearest > eye_.farClip) return DamagePlacement::Unseen;
    if (nearest <= 0) return DamagePlacement::Whole;
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    const float cx = static_cast<float>(width_) / 2, cy = static_cast<float>(height_) / 2;
    for (const Vec3& p : corners) {
      const float x = cx + across_ * p.x / p.z, y = cy - up_ * p.y / p.z;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
      return DamagePlacement::Whole;
    box = {Pixel(std::floor(left), width_) - kWorldDamageMargin, Pixel(std::floor(top), height_) - kWorldDamageMargin,
           Pixel(std::ceil(right), width_) + kWorldDamageMargin, Pixel(std::ceil(bottom), height_) + kWorldDamageMargin};
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
    return box.empty() ? DamagePlacement::Unseen : DamagePlacement::Seen;
  }

 private:
  // A coordinate held just outside the view before it becomes an int.
  static int Pixel(float v, int size) {
    return static_cast<int>(Calc::Clamp(v, -kWorldDamageMargin - 1.0f, static_cast<float>(size + kWorldDamageMargin + 1)));
  }

  const ViewEye& eye_;
  int width_, height_;
  float across_ = 0, up_ = 0;
};

// The squared distance between two boxes (0 when they touch or overlap).
long long BoxGap(const PixelBox& a, const PixelBox& b) {
  const long long x = std::max({0, a.x0 - b.x1, b.x0 - a.x1}), y = std::max({0, a.y0 - b.y1, b.y0 - a.y1});
  return x * x + y * y;
}
constexpr long long kJoinGap = static_cast<long long>(kWorldDamageJoin) * kWorldDamageJoin;

PixelBox BoxUnion(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Adds `box`, taking in every box near it: no two boxes of the list are near each other.
void AddJoined(std::vector<PixelBox>& boxes, PixelBox box) {
  for (size_t i = 0; i < boxes.size();) {
    if (BoxGap(boxes[i], box) > kJoinGap) {
      ++i;
      continue;
    }
    box = BoxUnion(box, boxes[i]);
    boxes[i] = boxes.back();
    boxes.pop_back();
    i = 0;  // the grown box may reach boxes it passed
  }
  boxes.push_back(box);
}

// Merges the closest pair until at most `most` boxes are left and none is near another. Each
// box keeps its nearest neighbour: a merged box contains both halves, so it is at least as
// near to every other box as either was, and only its own neighbour must be searched again.
void MergeClosest(std::vector<PixelBox>& boxes, size_t most) {
  const size_t n = boxes.size();
  if (n <= most) return;
  std::vector<size_t> nearest(n);
  std::vector<long long> gap(n);
  std::vector<char> alive(n, 1);
  auto search = [&](size_t i) {
    gap[i] = LLONG_MAX;
    for (size_t j = 0; j < n; ++j)
      if (j != i && alive[j])
        if (const long long g = BoxGap(boxes[i], boxes[j]); g < gap[i]) {
          gap[i] = g;
          nearest[i] = j;
        }
  };
  for (size_t i = 0; i < n; ++i) search(i);
  for (size_t left = n; left > 1; --left) {
    size_t i = n;
    for (size_t k = 0; k < n; ++k)
      if (alive[k] && (i == n || gap[k] < gap[i])) i = k;
    if (left <= most && gap[i] > kJoinGap) break;
    const size_t j = nearest[i];
    boxes[i] = BoxUnion(boxes[i], boxes[j]);
    alive[j] = 0;
    for (size_t o = 0; o < n; ++o) {
      if (!alive[o] || o == i) continue;
      const long long g = BoxGap(boxes[o], boxes[i]);
      if (nearest[o] == i || nearest[o] == j || g < gap[o]) {
        nearest[o] = i;
        gap[o] = g;
      }
    }
    search(i);
  }
  size_t kept = 0;
  for (size_t k = 0; k < n; ++k)
    if (alive[k]) boxes[kept++] = boxes[k];
  boxes.resize(kept);
}
}  // namespace

bool WorldDamage(const DrawList& before, const DrawList& now, int width, int height, std::vector<PixelBox>* boxes) {
  boxes->clear();
  if (before.hasEye != now.hasEye) return false;
  if (!now.hasEye || width <= 0 || height <= 0) return true;  // no 3D view to draw
  if (!SameEye(before.eye, now.eye) || before.items3d.size() != now.items3d.size()) return false;
  const ViewProjection view(now.eye, width, height);
  for (size_t i = 0; i < now.items3d.size(); ++i) {
    if (SameSolid(before.items3d[i], now.items3d[i])) continue;
    for (const DrawItem3D* solid : {&before.items3d[i], &now.items3d[i]}) {
      PixelBox box;
      switch (view.Place(*solid, box)) {
        case DamagePlacement::Unseen: break;
        case DamagePlacement::Seen: AddJoined(*boxes, box); break;
        case DamagePlacement::Whole: boxes->clear(); return false;
      }
    }
  }
  MergeClosest(*boxes, kWorldDamageBoxes);
  std::sort(boxes->begin(), boxes->end(),
            [](const PixelBox& a, const PixelBox& b) { return std::tie(a.y0, a.x0) < std::tie(b.y0, b.x0); });
  return true;
}

}  // namespace qm
