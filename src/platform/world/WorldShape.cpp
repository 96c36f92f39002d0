/*
 * Converts colliders to world-space measures and remakes them only when the transform's version or
 * the collider's own values differ from those last used. ShapeCache::Of runs Update with the value
 * check on, then returns the cached shape, or null when MakeShape found an axis scaled flat.
 */
#include "platform/world/WorldShape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/world/Collisions.h"

namespace qm {

namespace {
// False when the collider is scaled to zero (never hit, never touching).
bool MakeShape(const Collider& c, const Mat4& m, WorldShape& s) {
  Vec3 col[3];
  float scale[3];
  for (int i = 0; i < 3; ++i) {
    col[i] = {m.m[0][i], m.m[1][i], m.m[2][i]};
    scale[i] = AxisScale(m, i);
    // This leaves before the divisions by scale below, with `s` only partly current, so callers
    // must go by the result.
    if (scale[i] < kFlatScale) return false;
  }
  s.kind = c.kind();
  s.center = m.ApplyToPoint(c.center);
  // A sphere stays a sphere under uneven scale: radius 0.5 at scale (1, 2, 1) becomes 1.
  float maxScale = std::max({scale[0], scale[1], scale[2]});
  switch (c.kind()) {
    case Collider::Kind::Sphere:
      s.radius = static_cast<const SphereShape&>(c).radius * maxScale;
      s.bound = s.radius;
      break;
    case Collider::Kind::Capsule: {
      const auto& cap = static_cast<const CapsuleShape&>(c);
      int ax = std::clamp(cap.axis, 0, 2);
      float side = 0;
      for (int i = 0; i < 3; ++i)
        if (i != ax) side = std::max(side, scale[i]);
      s.radius = cap.radius * side;
      // Height includes the round ends: height 2 and radius 0.5 give segment ends 0.5 from the
      // centre. A height below the diameter shrinks the segment to a point.
      float halfLength = std::max(cap.height * 0.5f * scale[ax], s.radius);
      Vec3 dir = col[ax] / scale[ax];
      s.a = s.center - dir * (halfLength - s.radius);
      s.b = s.center + dir * (halfLength - s.radius);
      s.bound = halfLength;
      break;
    }
    case Collider::Kind::Box: {
      const auto& box = static_cast<const BoxShape&>(c);
      const Vec3 boxSize = box.size;
      const float size[3] = {boxSize.x, boxSize.y, boxSize.z};
      float h[3];
      for (int i = 0; i < 3; ++i) {
        s.axes[i] = col[i] / scale[i];
        h[i] = std::fabs(size[i]) * 0.5f * scale[i];
      }
      s.half = {h[0], h[1], h[2]};
      s.bound = s.half.magnitude();
      break;
    }
    case Collider::Kind::Ground:
      // The cross product stays perpendicular to the plane even when the axes are scaled unevenly.
      s.normal = Vec3::Cross(col[2], col[0]).normalized();
      s.bound = Collisions::kEndless;
      break;
    case Collider::Kind::Mesh: {
      const auto& mesh = static_cast<const MeshShape&>(c);
      s.toWorld = m;
      s.center = m.ApplyToPoint(mesh.boundCenter() + c.center);
      s.bound = mesh.boundRadius() * maxScale;
      break;
    }
  }
  return true;
}
}  // namespace

void ShapeCache::Update(const Collider& c, const Transform& t, bool checkValues) {
  // A refreshed placement's version is never 0, so a shape never made always differs.
  const uint64_t version = t.worldVersion();
  if (version == worldVersion) {
    if (!checkValues) return;
    ShapeValues now;
    ValuesOf(c, now);
    if (now == values) return;
    values = now;
  } else {
    // Values are stored here even without `checkValues`, so a later check compares with what the
    // shape was made from.
    ValuesOf(c, values);
  }
  live = MakeShape(c, t.localToWorld(), shape);
  worldVersion = version;
}

const WorldShape* ShapeCache::Of(const Collider& c) {
  ShapeCache& k = For(c);
  k.Update(c, *c.transform(), true);
  return k.live ? &k.shape : nullptr;
}

}  // namespace qm
