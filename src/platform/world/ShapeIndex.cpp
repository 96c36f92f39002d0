#include "platform/world/ShapeIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/core/InstanceList.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/world/Collisions.h"

namespace qm {

namespace {
InstanceList<Collider>& Live() {
  static InstanceList<Collider> list;
  return list;
}
uint64_t memberEdits = 0;  // colliders made or removed
uint64_t shapeEdits = 0;   // colliders reshaped

// The world box around the shape of collider `c` placed by `m`, from its own values `v`,
// without making the shape: the same extents the shape has (up to rounding), a little
// larger, so rounding never hides a surface. Empty for ground, for a shape scaled to zero
// and for one reaching to infinity.
Box3 PlacedBox(const Collider& c, const Mat4& m, const ShapeValues& v) {
  // The scales squared: the box of a box needs none of their roots, the others one or two.
  float sq[3];
  for (int i = 0; i < 3; ++i) {
    sq[i] = AxisScaleSquared(m, i);
    // Flat as the shape itself finds it; the root is taken only near the limit.
    if (sq[i] < 4 * kFlatScale * kFlatScale && AxisScale(m, i) < kFlatScale) return {};
  }
  auto largest = [](float a, float b, float c) { return std::max(std::max(a, b), c); };
  Vec3 center = m.ApplyToPoint(c.center);
  float e[3]{};  // half the box's extent on each world axis
  switch (c.kind()) {
    case Collider::Kind::Sphere:
      e[0] = e[1] = e[2] = v[3] * std::sqrt(largest(sq[0], sq[1], sq[2]));
      break;
    case Collider::Kind::Capsule: {
      // The segment between the end centres, along the capsule's axis, and the radius
      // around it.
      const int ax = std::clamp(static_cast<const CapsuleShape&>(c).axis, 0, 2);
      const float scale = std::sqrt(sq[ax]);
      const float side = std::sqrt(std::max(sq[(ax + 1) % 3], sq[(ax + 2) % 3]));
      const float r = v[3] * side;
      const float halfLength = std::max(v[4] * 0.5f * scale, r);
      const float along = (halfLength - r) / scale;
      for (int k = 0; k < 3; ++k) e[k] = std::fabs(m.m[k][ax]) * along + r;
      break;
    }
    case Collider::Kind::Box: {
      // Each edge's half length times its axis, placed: the columns of the placement.
      const float h[3] = {std::fabs(v[3]) * 0.5f, std::fabs(v[4]) * 0.5f, std::fabs(v[5]) * 0.5f};
      for (int k = 0; k < 3; ++k)
        e[k] = std::fabs(m.m[k][0]) * h[0] + std::fabs(m.m[k][1]) * h[1] + std::fabs(m.m[k][2]) * h[2];
      break;
    }
    case Collider::Kind::Mesh: {
      const auto& mesh = static_cast<const MeshShape&>(c);
      center = m.ApplyToPoint(mesh.boundCenter() + c.center);
      e[0] = e[1] = e[2] = mesh.boundRadius() * std::sqrt(largest(sq[0], sq[1], sq[2]));
      break;
    }
    case Collider::Kind::Ground:
      return {};
  }
  const float size = std::max(2 * largest(e[0], e[1], e[2]),
                              largest(std::fabs(center.x), std::fabs(center.y), std::fabs(center.z)));
  if (!std::isfinite(size)) return {};  // the scan over the unbounded ones sees it
  const float pad = 1e-4f * (1 + size);
  const Vec3 reach(e[0] + pad, e[1] + pad, e[2] + pad);
  return {center - reach, center + reach};
}
}  // namespace

Collider::Collider(Kind k) : kind_(k), cache_(std::make_unique<ShapeCache>()) {
  Live().Add(this);
  ++memberEdits;
}
Collider::~Collider() {
  Live().Remove(this);
  ++memberEdits;
}
void Collider::Reshaped() { ++shapeEdits; }

ShapeIndex& ShapeIndex::Get() {
  static ShapeIndex index;
  return index;
}

void ShapeIndex::Regroup() {
  colliders_.clear();
  transforms_.clear();
  for (Collider* c : Live().items())
    if (c) {
      colliders_.push_back(c);
      transforms_.push_back(c->transform());
    }
  placedAt_.assign(colliders_.size(), 0);  // a refreshed placement's version is never 0
  values_.assign(colliders_.size(), ShapeValues{});
  boxes_.assign(colliders_.size(), Box3{});
}

void ShapeIndex::Refresh() {
  const bool members = madeAtMembers_ != memberEdits;
  const bool newFrame = madeInFrame_ != Time::Frames();
  const bool reshaped = madeAtShape_ != shapeEdits;
  if (!members && !newFrame && !reshaped && madeAtPlacement_ == Transform::placementEdits()) return;
  if (members) Regroup();
  // Values a collider holds are looked at once a frame, or at once after Reshaped;
  // a placement edit alone only brings moved transforms up to date.
  const bool checkValues = members || newFrame || reshaped;
  bool regroup = members, moved = false;
  const size_t n = colliders_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 4 < n) {  // the next ones' placement and values, fetched while this one is worked
      __builtin_prefetch(transforms_[i + 4]);
      __builtin_prefetch(colliders_[i + 4]);
    }
    const Transform& t = *transforms_[i];
    const uint64_t version = t.worldVersion();
    const bool placed = version != placedAt_[i];
    if (!placed && !checkValues) continue;
    ShapeValues now;
    ShapeCache::ValuesOf(*colliders_[i], now);
    if (!placed && now == values_[i]) continue;
    values_[i] = now;
    placedAt_[i] = version;
    Box3 box = PlacedBox(*colliders_[i], t.localToWorld(), now);
    // A box appearing or vanishing changes the tree's items; moving only refits it.
    if (box.empty() != boxes_[i].empty()) regroup = true;
    boxes_[i] = box;
    moved = true;
  }
  if (regroup) {
    unbounded_.clear();
    for (size_t i = 0; i < n; ++i)
      if (boxes_[i].empty()) unbounded_.push_back(static_cast<int32_t>(i));
    tree_.Build(boxes_);
  } else if (moved) {
    tree_.Refit(boxes_);
  }
  madeAtMembers_ = memberEdits;
  madeAtPlacement_ = Transform::placementEdits();
  madeAtShape_ = shapeEdits;
  madeInFrame_ = Time::Frames();
}

}  // namespace qm
