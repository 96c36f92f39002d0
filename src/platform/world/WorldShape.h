// A collider's shape in world space, and the cache that keeps it between queries. Used by
// the collision queries only.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/world/Collider.h"

namespace qm {

class Transform;

// A collider in world space.
struct WorldShape {
  Collider::Kind kind{};
  Vec3 center;          // sphere, box, ground point, capsule middle
  Vec3 a, b;            // capsule segment ends
  Vec3 axes[3];         // box axes (unit)
  Vec3 half;            // box half extents along `axes`
  Vec3 normal;          // ground
  float radius = 0;     // sphere, capsule
  float bound = 0;      // bounding-sphere radius around `center` (infinite for ground)
  Mat4 toWorld;         // mesh
};

// What a collider's world shape is made from besides its placement: the centre, then the
// sizes of its kind.
using ShapeValues = std::array<float, 7>;

// Squared length of column `i` of a placement.
inline float AxisScaleSquared(const Mat4& m, int i) {
  float x = m.m[0][i], y = m.m[1][i], z = m.m[2][i];
  return x * x + y * y + z * z;
}
// Length of column `i` of a placement: the scale along that local axis.
inline float AxisScale(const Mat4& m, int i) { return std::sqrt(AxisScaleSquared(m, i)); }

// Below this scale on any axis a collider is flat: never hit, never touching.
inline constexpr float kFlatScale = 1e-9f;

// A collider's world shape, kept until its transform moves or its own values change.
struct ShapeCache {
  // What every refresh compares comes first, on one cache line; the shape after it.
  uint64_t worldVersion = 0;  // the transform's world version it was made from (0: never made)
  ShapeValues values{};       // the collider's own values it was made from
  bool live = false;          // false: scaled to zero
  WorldShape shape;

  // Writes the collider's own values into `out`.
  static void ValuesOf(const Collider& c, ShapeValues& out);
  // The collider's world shape, made again if its placement or values changed since;
  // null when it is scaled to zero.
  static const WorldShape* Of(const Collider& c);
  // The collider's cache, made with the collider.
  static ShapeCache& For(const Collider& c) { return *c.cache_; }
  // Remakes the shape when the transform moved, or when `checkValues` and the collider's
  // own values changed; `t` is the collider's transform.
  void Update(const Collider& c, const Transform& t, bool checkValues);
};

// In the header: the index calls it for every collider every frame, and a call would
// pass the values through memory.
inline void ShapeCache::ValuesOf(const Collider& c, ShapeValues& v) {
  Vec3 at = c.center;
  v = {at.x, at.y, at.z, 0, 0, 0, 0};
  switch (c.kind()) {
    case Collider::Kind::Sphere:
      v[3] = static_cast<const SphereShape&>(c).radius;
      break;
    case Collider::Kind::Capsule: {
      const auto& cap = static_cast<const CapsuleShape&>(c);
      v[3] = cap.radius;
      v[4] = cap.height;
      v[5] = static_cast<float>(cap.axis);
      break;
    }
    case Collider::Kind::Box: {
      Vec3 size = static_cast<const BoxShape&>(c).size;
      v[3] = size.x;
      v[4] = size.y;
      v[5] = size.z;
      break;
    }
    case Collider::Kind::Ground:
      break;
    case Collider::Kind::Mesh: {
      const auto& mesh = static_cast<const MeshShape&>(c);
      v[3] = mesh.boundRadius();
      v[4] = static_cast<float>(mesh.indices().size());
      v[5] = static_cast<float>(mesh.vertices().size());
      v[6] = mesh.boundCenter().x + mesh.boundCenter().y + mesh.boundCenter().z;
      break;
    }
  }
}

}  // namespace qm
