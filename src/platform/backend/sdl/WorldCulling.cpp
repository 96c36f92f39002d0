#include "platform/backend/sdl/WorldCulling.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
// The radius of the unit solid's bounding sphere along each of its axes' scales.
float BoundingRadius(const DrawItem3D& s) {
  const Vec3 ax = s.world.ApplyToVector({1, 0, 0}), ay = s.world.ApplyToVector({0, 1, 0}),
             az = s.world.ApplyToVector({0, 0, 1});
  const float x = ax.magnitude(), y = ay.magnitude(), z = az.magnitude();
  switch (s.kind) {
    case ShapeKind::Box: return 0.5f * std::sqrt(x * x + y * y + z * z);
    case ShapeKind::Sphere: return 0.5f * std::max({x, y, z});
    case ShapeKind::Capsule:
    case ShapeKind::Cylinder: return std::sqrt(0.25f * std::max(x, z) * std::max(x, z) + y * y);
    case ShapeKind::Cone: return std::sqrt(0.25f * std::max(x, z) * std::max(x, z) + 0.25f * y * y);
    case ShapeKind::Plane: return 5 * std::sqrt(x * x + z * z);
  }
  return 0;
}
}  // namespace

SolidOnScreen OnScreen(const DrawItem3D& solid, const ViewEye& eye, float aspect, int heightPixels) {
  const Vec3 c = eye.worldToCamera.ApplyToPoint(solid.world.ApplyToPoint({0, 0, 0}));
  // A scale on the camera's side scales the radius with it.
  const float r = BoundingRadius(solid) * eye.worldToCamera.ApplyToVector({0, 0, 1}).magnitude();
  SolidOnScreen out;
  if (c.z + r < eye.nearClip || c.z - r > eye.farClip) return out;
  const float tanV = std::tan(eye.fieldOfView * Calc::Deg2Rad / 2), tanH = tanV * aspect;
  // Outside a side plane of the pyramid by more than the radius: the plane through the eye
  // with the normal (1, 0, -tan) / |(1, 0, -tan)| and its mirror images.
  auto outside = [r](float across, float ahead, float t) { return (across - t * ahead) / std::sqrt(1 + t * t) > r; };
  if (outside(c.x, c.z, tanH) || outside(-c.x, c.z, tanH) || outside(c.y, c.z, tanV) || outside(-c.y, c.z, tanV))
    return out;
  out.seen = true;
  const float depth = std::max(c.z, eye.nearClip);
  out.pixels = r / (depth * tanV) * static_cast<float>(heightPixels) / 2;
  return out;
}

}  // namespace qm
