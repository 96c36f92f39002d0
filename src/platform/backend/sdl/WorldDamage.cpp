#include "platform/backend/sdl/WorldDamage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <tuple>

#include "platform/backend/sdl/DamageBoxes.h"

namespace qm {

namespace {
// Bit for bit: the same bits draw the same pixels (a value that is not a number too), and
// the odd equal pair of other bits (0 and -0) only costs a box.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
bool SameSolid(const DrawItem3D& a, const DrawItem3D& b) {
  return a.kind == b.kind && SameBits(a.world, b.world) && SameBits(a.color, b.color);
}
// The sun and the fog are the view's own, not the list's: besides the solids, only the eye
// changes how a pixel is lit (the fog goes by the distance from it).
bool SameEye(const ViewEye& a, const ViewEye& b) {
  return SameBits(a.worldToCamera, b.worldToCamera) && SameBits(a.fieldOfView, b.fieldOfView) &&
         SameBits(a.nearClip, b.nearClip) && SameBits(a.farClip, b.farClip);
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
    const Mat4& w = solid.world;
    const SolidBounds b = UnitBounds(solid.kind);
    // The bounds' low corner and its three edges, in camera space.
    const Vec3 size = b.hi - b.lo;
    const Mat4& eye = eye_.worldToCamera;
    const Vec3 low = eye.ApplyToPoint(w.ApplyToPoint(b.lo));
    const Vec3 edges[3] = {eye.ApplyToVector(Vec3{w.m[0][0], w.m[1][0], w.m[2][0]} * size.x),
                           eye.ApplyToVector(Vec3{w.m[0][1], w.m[1][1], w.m[2][1]} * size.y),
                           eye.ApplyToVector(Vec3{w.m[0][2], w.m[1][2], w.m[2][2]} * size.z)};
    float nearest = low.z, farthest = low.z;
    bool finite = Finite(low.x) && Finite(low.y) && Finite(low.z);
    for (const Vec3& e : edges) {
      (e.z < 0 ? nearest : farthest) += e.z;
      finite = finite && Finite(e.x) && Finite(e.y) && Finite(e.z);
    }
    if (!finite) return DamagePlacement::Whole;
    // Wholly before the near plane or past the far one, it is clipped away.
    if (farthest < eye_.nearClip || nearest > eye_.farClip) return DamagePlacement::Unseen;
    if (nearest <= 0) return DamagePlacement::Whole;
    const float cx = static_cast<float>(width_) / 2, cy = static_cast<float>(height_) / 2;
    // The eight corners side by side, so that the compiler can take four at a time.
    float across[8], down[8];
    for (int i = 0; i < 8; ++i) {
      const float a = i & 1 ? 1.0f : 0.0f, u = i & 2 ? 1.0f : 0.0f, f = i & 4 ? 1.0f : 0.0f;
      const float x = low.x + a * edges[0].x + u * edges[1].x + f * edges[2].x;
      const float y = low.y + a * edges[0].y + u * edges[1].y + f * edges[2].y;
      const float z = low.z + a * edges[0].z + u * edges[1].z + f * edges[2].z;
      across[i] = x / z;
      down[i] = y / z;
    }
    float minX = across[0], maxX = across[0], minY = down[0], maxY = down[0];
    for (int i = 1; i < 8; ++i) {
      minX = std::min(minX, across[i]);
      maxX = std::max(maxX, across[i]);
      minY = std::min(minY, down[i]);
      maxY = std::max(maxY, down[i]);
    }
    const float left = cx + across_ * minX, right = cx + across_ * maxX, top = cy - up_ * maxY,
                bottom = cy - up_ * minY;
    if (!Finite(left) || !Finite(right) || !Finite(top) || !Finite(bottom)) return DamagePlacement::Whole;
    box = {Pixel(std::floor(left), width_) - kWorldDamageMargin, Pixel(std::floor(top), height_) - kWorldDamageMargin,
           Pixel(std::ceil(right), width_) + kWorldDamageMargin, Pixel(std::ceil(bottom), height_) + kWorldDamageMargin};
    box = CutBox(box, {0, 0, width_, height_});
    return box.empty() ? DamagePlacement::Unseen : DamagePlacement::Seen;
  }

 private:
  static bool Finite(float v) { return std::fabs(v) <= FLT_MAX; }
  // A coordinate held just outside the view before it becomes an int.
  static int Pixel(float v, int size) {
    return static_cast<int>(Calc::Clamp(v, -kWorldDamageMargin - 1.0f, static_cast<float>(size + kWorldDamageMargin + 1)));
  }

  const ViewEye& eye_;
  int width_, height_;
  float across_ = 0, up_ = 0;
};

}  // namespace

bool WorldDamage(const DrawList& before, const DrawList& now, int width, int height, std::vector<PixelBox>* boxes) {
  boxes->clear();
  if (before.hasEye != now.hasEye) return false;
  if (!now.hasEye || width <= 0 || height <= 0) return true;  // no 3D view to draw
  if (!SameEye(before.eye, now.eye)) return false;
  const ViewProjection view(now.eye, width, height);
  auto add = [&](const DrawItem3D& solid) {
    PixelBox box;
    switch (view.Place(solid, box)) {
      case DamagePlacement::Unseen: return true;
      case DamagePlacement::Seen: InsertBox(*boxes, box); return true;
      case DamagePlacement::Whole: return false;
    }
    return false;
  };
  const std::vector<DrawItem3D>& was = before.items3d;
  const std::vector<DrawItem3D>& is = now.items3d;
  // Lists of one length are compared index by index. When a solid comes or goes (a flash, a
  // bullet), every solid between the runs the lists share at their start and their end adds
  // its box, as it was and as it is.
  bool seen = true;
  if (was.size() == is.size()) {
    for (size_t i = 0; seen && i < is.size(); ++i)
      if (!SameSolid(was[i], is[i])) seen = add(was[i]) && add(is[i]);
  } else {
    const ChangedStretch s = FindChangedStretch(was, is, SameSolid);
    for (size_t i = s.first; seen && i < s.beforeEnd; ++i) seen = add(was[i]);
    for (size_t i = s.first; seen && i < s.nowEnd; ++i) seen = add(is[i]);
  }
  if (!seen) {
    boxes->clear();
    return false;
  }
  std::sort(boxes->begin(), boxes->end(),
            [](const PixelBox& a, const PixelBox& b) { return std::tie(a.y0, a.x0) < std::tie(b.y0, b.x0); });
  return true;
}

}  // namespace qm
