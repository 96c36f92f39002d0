#include "platform/world/Collisions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/world/BoundsTree.h"
#include "platform/core/Entity.h"
#include "platform/core/InstanceList.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
InstanceList<Collider>& Live() {
  static InstanceList<Collider> list;
  return list;
}
uint64_t memberEdits = 0;  // colliders made or removed
uint64_t shapeEdits = 0;   // colliders reshaped
}  // namespace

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

// A collider's world shape, kept until its transform moves or its own values change.
struct ShapeCache {
  // What every refresh compares comes first, on one cache line; the shape after it.
  uint64_t worldVersion = 0;   // the transform's world version it was made from
  uint64_t remakes = 0;        // how many times the shape was made
  std::array<float, 7> values{};  // the collider's own values it was made from
  bool live = false;           // false: scaled to zero
  WorldShape shape;

  // Writes the collider's own values into `out` (in place: a returned array would be
  // copied through memory on every check).
  static void ValuesOf(const Collider& c, std::array<float, 7>& out);
  // The collider's world shape, or null when it is scaled to zero.
  static const WorldShape* Of(const Collider& c);
  // The collider's cache, made with the collider.
  static ShapeCache& For(const Collider& c) { return *c.cache_; }
  // Remakes the shape when the transform moved, or when `checkValues` and the collider's
  // own values changed; `t` is the collider's transform.
  void Update(const Collider& c, const Transform& t, bool checkValues);
};

namespace {
float Length(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
}  // namespace

namespace {
// False when the collider is scaled to zero (never hit, never touching).
bool MakeShape(const Collider& c, const Mat4& m, WorldShape& s) {
  Vec3 col[3];
  float scale[3];
  for (int i = 0; i < 3; ++i) {
    col[i] = {m.m[0][i], m.m[1][i], m.m[2][i]};
    scale[i] = Length(col[i].x, col[i].y, col[i].z);
    if (scale[i] < 1e-9f) return false;
  }
  s.kind = c.kind();
  s.center = m.ApplyToPoint(c.center);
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

bool Eligible(const Collider* c, LayerBits mask) {
  return c && c->enabled() && c->entity()->shownInTree() && (mask & Layers::Bit(c->entity()->layer)) != 0;
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = ab.squaredMagnitude();
  float t = len2 > 1e-12f ? Calc::Clamp01(Vec3::Dot(p - a, ab) / len2) : 0.0f;
  return a + ab * t;
}

Vec3 ClosestInBox(Vec3 p, const WorldShape& s) {
  Vec3 d = p - s.center;
  Vec3 out = s.center;
  const float h[3] = {s.half.x, s.half.y, s.half.z};
  for (int i = 0; i < 3; ++i) out += s.axes[i] * Calc::Clamp(Vec3::Dot(d, s.axes[i]), -h[i], h[i]);
  return out;
}

// Closest point of triangle abc to p (regions of the triangle's Voronoi diagram).
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Vec3::Dot(ab, ap), d2 = Vec3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  Vec3 bp = p - b;
  float d3 = Vec3::Dot(ab, bp), d4 = Vec3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  Vec3 cp = p - c;
  float d5 = Vec3::Dot(ab, cp), d6 = Vec3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Entry distance of a ray into a sphere, or a negative value (miss, or starts inside).
float RaySphere(const Ray& r, Vec3 c, float radius) {
  Vec3 oc = r.origin - c;
  float cc = oc.squaredMagnitude() - radius * radius;
  if (cc < 0) return -1;
  float b = Vec3::Dot(oc, r.direction);
  float disc = b * b - cc;
  if (disc < 0) return -1;
  return -b - std::sqrt(disc);
}

// Entry into the capsule's round side wall between its ends, or negative.
float RayCylinderWall(const Ray& r, Vec3 a, Vec3 b, float radius) {
  Vec3 ba = b - a, oa = r.origin - a;
  float baba = ba.squaredMagnitude();
  if (baba < 1e-12f) return -1;
  float bard = Vec3::Dot(ba, r.direction), baoa = Vec3::Dot(ba, oa);
  float qa = baba - bard * bard;
  if (qa < 1e-9f) return -1;  // along the axis: only the ends can be met
  float qb = baba * Vec3::Dot(r.direction, oa) - baoa * bard;
  float qc = baba * oa.squaredMagnitude() - baoa * baoa - radius * radius * baba;
  float h = qb * qb - qa * qc;
  if (h < 0) return -1;
  float t = (-qb - std::sqrt(h)) / qa;
  float y = baoa + t * bard;
  return y > 0 && y < baba ? t : -1;
}

// Slab test in the box's own frame; fills the entry normal.
float RayBox(const Ray& r, const WorldShape& s, Vec3& normal) {
  Vec3 d = r.origin - s.center;
  const float h[3] = {s.half.x, s.half.y, s.half.z};
  float o[3], dir[3];
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    o[i] = Vec3::Dot(d, s.axes[i]);
    dir[i] = Vec3::Dot(r.direction, s.axes[i]);
    if (std::fabs(o[i]) > h[i]) inside = false;
  }
  if (inside) return -1;
  float tNear = -Collisions::kEndless, tFar = Collisions::kEndless;
  int axis = 0;
  float sign = 1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-12f) {
      if (std::fabs(o[i]) > h[i]) return -1;
      continue;
    }
    float t1 = (-h[i] - o[i]) / dir[i], t2 = (h[i] - o[i]) / dir[i];
    float enterSign = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      enterSign = 1;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = enterSign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return -1;
  }
  if (tNear < 0) return -1;
  normal = s.axes[axis] * sign;
  return tNear;
}

float RayGround(const Ray& r, const WorldShape& s) {
  float height = Vec3::Dot(r.origin - s.center, s.normal);
  float toward = -Vec3::Dot(r.direction, s.normal);
  if (height < 0 || toward <= 1e-12f) return -1;
  return height / toward;
}

// Nearest face of the mesh, either side; fills the normal facing the ray.
float RayMesh(const Ray& r, const MeshShape& mesh, const WorldShape& s, float maxDistance, Vec3& normal) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  float best = -1;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
    Vec3 a = s.toWorld.ApplyToPoint(v[idx[i]] + mesh.center);
    Vec3 b = s.toWorld.ApplyToPoint(v[idx[i + 1]] + mesh.center);
    Vec3 c = s.toWorld.ApplyToPoint(v[idx[i + 2]] + mesh.center);
    Vec3 e1 = b - a, e2 = c - a;
    Vec3 p = Vec3::Cross(r.direction, e2);
    float det = Vec3::Dot(e1, p);
    if (std::fabs(det) < 1e-12f) continue;
    float inv = 1.0f / det;
    Vec3 t0 = r.origin - a;
    float u = Vec3::Dot(t0, p) * inv;
    if (u < 0 || u > 1) continue;
    Vec3 q = Vec3::Cross(t0, e1);
    float w = Vec3::Dot(r.direction, q) * inv;
    if (w < 0 || u + w > 1) continue;
    float t = Vec3::Dot(e2, q) * inv;
    if (t < 0 || t > maxDistance || (best >= 0 && t >= best)) continue;
    best = t;
    Vec3 n = Vec3::Cross(e1, e2).normalized();
    normal = Vec3::Dot(n, r.direction) > 0 ? -n : n;
  }
  return best;
}

// Distance to the shape's surface along the ray, or negative; fills the normal.
float RayShape(const Ray& r, const Collider& c, const WorldShape& s, float maxDistance, Vec3& normal) {
  switch (s.kind) {
    case Collider::Kind::Sphere: {
      float t = RaySphere(r, s.center, s.radius);
      if (t >= 0) normal = (r.PointAt(t) - s.center).normalized();
      return t;
    }
    case Collider::Kind::Capsule: {
      if ((r.origin - ClosestOnSegment(r.origin, s.a, s.b)).squaredMagnitude() < s.radius * s.radius) return -1;
      float best = -1;
      for (float t : {RayCylinderWall(r, s.a, s.b, s.radius), RaySphere(r, s.a, s.radius), RaySphere(r, s.b, s.radius)})
        if (t >= 0 && (best < 0 || t < best)) best = t;
      if (best >= 0) {
        Vec3 p = r.PointAt(best);
        normal = (p - ClosestOnSegment(p, s.a, s.b)).normalized();
      }
      return best;
    }
    case Collider::Kind::Box:
      return RayBox(r, s, normal);
    case Collider::Kind::Ground: {
      float t = RayGround(r, s);
      if (t >= 0) normal = s.normal;
      return t;
    }
    case Collider::Kind::Mesh:
      return RayMesh(r, static_cast<const MeshShape&>(c), s, maxDistance, normal);
  }
  return -1;
}

bool SphereTouches(const Collider& c, const WorldShape& s, Vec3 p, float radius) {
  if (!std::isinf(s.bound) && (p - s.center).squaredMagnitude() > (radius + s.bound) * (radius + s.bound)) return false;
  switch (s.kind) {
    case Collider::Kind::Sphere:
      return (p - s.center).squaredMagnitude() <= (radius + s.radius) * (radius + s.radius);
    case Collider::Kind::Capsule:
      return (p - ClosestOnSegment(p, s.a, s.b)).squaredMagnitude() <= (radius + s.radius) * (radius + s.radius);
    case Collider::Kind::Box:
      return (p - ClosestInBox(p, s)).squaredMagnitude() <= radius * radius;
    case Collider::Kind::Ground:
      return Vec3::Dot(p - s.center, s.normal) <= radius;
    case Collider::Kind::Mesh: {
      const auto& mesh = static_cast<const MeshShape&>(c);
      const auto& v = mesh.vertices();
      const auto& idx = mesh.indices();
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        Vec3 q = ClosestOnTriangle(p, s.toWorld.ApplyToPoint(v[idx[i]] + mesh.center),
                                   s.toWorld.ApplyToPoint(v[idx[i + 1]] + mesh.center),
                                   s.toWorld.ApplyToPoint(v[idx[i + 2]] + mesh.center));
        if ((p - q).squaredMagnitude() <= radius * radius) return true;
      }
      return false;
    }
  }
  return false;
}

}  // namespace

void ShapeCache::ValuesOf(const Collider& c, std::array<float, 7>& v) {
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

void ShapeCache::Update(const Collider& c, const Transform& t, bool checkValues) {
  uint64_t version = t.worldVersion();
  if (version == worldVersion && remakes > 0) {
    if (!checkValues) return;
    std::array<float, 7> now;
    ValuesOf(c, now);
    if (now == values) return;
    values = now;
  } else {
    ValuesOf(c, values);
  }
  live = MakeShape(c, t.localToWorld(), shape);
  worldVersion = version;
  ++remakes;
}

const WorldShape* ShapeCache::Of(const Collider& c) {
  ShapeCache& k = For(c);
  k.Update(c, *c.transform(), true);
  return k.live ? &k.shape : nullptr;
}

Collider::Collider(Kind k) : kind_(k), cache_(std::make_unique<ShapeCache>()) {
  Live().Add(this);
  ++memberEdits;
}
Collider::~Collider() {
  Live().Remove(this);
  ++memberEdits;
}
void Collider::Reshaped() { ++shapeEdits; }

namespace {
// The world box a query's broad phase keeps for a shape: a little larger than the shape,
// so rounding never hides a surface; empty for ground and for a shape scaled to zero.
Box3 BoxOf(const ShapeCache& k) {
  if (!k.live) return {};
  const WorldShape& s = k.shape;
  Vec3 lo, hi;
  switch (s.kind) {
    case Collider::Kind::Sphere:
      lo = s.center - Vec3(s.radius, s.radius, s.radius);
      hi = s.center + Vec3(s.radius, s.radius, s.radius);
      break;
    case Collider::Kind::Capsule: {
      Vec3 r{s.radius, s.radius, s.radius};
      lo = Vec3(std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)) - r;
      hi = Vec3(std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)) + r;
      break;
    }
    case Collider::Kind::Box: {
      Vec3 e;
      const float h[3] = {s.half.x, s.half.y, s.half.z};
      for (int i = 0; i < 3; ++i)
        e += Vec3(std::fabs(s.axes[i].x), std::fabs(s.axes[i].y), std::fabs(s.axes[i].z)) * h[i];
      lo = s.center - e;
      hi = s.center + e;
      break;
    }
    case Collider::Kind::Mesh:
      lo = s.center - Vec3(s.bound, s.bound, s.bound);
      hi = s.center + Vec3(s.bound, s.bound, s.bound);
      break;
    case Collider::Kind::Ground:
      return {};
  }
  float size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, std::fabs(s.center.x), std::fabs(s.center.y),
                         std::fabs(s.center.z)});
  if (!std::isfinite(size)) return {};  // the scan over the unbounded ones sees it
  Vec3 pad = Vec3::one() * (1e-4f * (1 + size));
  return {lo - pad, hi + pad};
}

// Every live collider's world shape and world box, kept once per frame and refreshed
// for the colliders whose transform moved; a tree over the boxes for the queries.
class ShapeIndex {
 public:
  // Brings the shapes and the tree up to date with every change since the last query.
  void Refresh();

  [[nodiscard]] Collider* collider(int32_t i) const { return colliders_[static_cast<size_t>(i)]; }
  [[nodiscard]] const ShapeCache& cache(int32_t i) const { return *caches_[static_cast<size_t>(i)]; }
  // Colliders whose shape has no box: ground, shapes reaching to infinity, and shapes
  // scaled to zero.
  [[nodiscard]] const std::vector<int32_t>& unbounded() const { return unbounded_; }
  [[nodiscard]] const BoundsTree& tree() const { return tree_; }

 private:
  void Regroup();

  // Parallel lists in creation order, so an index ranks colliders as they were made.
  std::vector<Collider*> colliders_;
  std::vector<ShapeCache*> caches_;
  std::vector<const Transform*> transforms_;  // a collider keeps its transform for life
  std::vector<uint64_t> seen_;  // the cache's remakes when its box was taken
  std::vector<Box3> boxes_;
  std::vector<int32_t> unbounded_;
  BoundsTree tree_;
  uint64_t madeAtMembers_ = ~0ull, madeAtPlacement_ = ~0ull, madeAtShape_ = ~0ull;
  int64_t madeInFrame_ = -1;
};

ShapeIndex& Index() {
  static ShapeIndex index;
  return index;
}

void ShapeIndex::Regroup() {
  colliders_.clear();
  caches_.clear();
  transforms_.clear();
  for (Collider* c : Live().items())
    if (c) {
      colliders_.push_back(c);
      caches_.push_back(&ShapeCache::For(*c));
      transforms_.push_back(c->transform());
    }
  seen_.assign(colliders_.size(), 0);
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
    if (i + 4 < n) {  // the next ones' placement and cache, fetched while this one is worked
      __builtin_prefetch(transforms_[i + 4]);
      __builtin_prefetch(caches_[i + 4]);
      __builtin_prefetch(colliders_[i + 4]);
    }
    ShapeCache& k = *caches_[i];
    k.Update(*colliders_[i], *transforms_[i], checkValues);
    if (k.remakes == seen_[i]) continue;
    Box3 box = BoxOf(k);
    // A box appearing or vanishing changes the tree's items; moving only refits it.
    if (box.empty() != boxes_[i].empty()) regroup = true;
    boxes_[i] = box;
    seen_[i] = k.remakes;
    moved = true;
  }
  if (regroup) {
    unbounded_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i)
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
}  // namespace

Entity* RayHit::entity() const { return collider ? collider->entity() : nullptr; }
Transform* RayHit::transform() const { return collider ? collider->transform() : nullptr; }

std::optional<RayHit> detail::CastRayPast(const Ray& ray, float maxDistance, LayerBits mask, const Body* skip) {
  std::optional<RayHit> best;
  if (!(maxDistance >= 0)) return best;
  ShapeIndex& index = Index();
  index.Refresh();
  float reach = maxDistance;
  int32_t bestIndex = -1;
  auto consider = [&](int32_t i) {
    const ShapeCache& k = index.cache(i);
    if (!k.live) return reach;
    Collider* c = index.collider(i);
    if (!Eligible(c, mask) || c->isTrigger) return reach;
    if (skip && c->body() == skip) return reach;
    Vec3 normal;
    float t = RayShape(ray, *c, k.shape, reach, normal);
    if (t < 0 || t > reach) return reach;
    // Equal distances keep the earlier collider, so ties resolve in creation order.
    if (best && (t > best->distance || (t == best->distance && i > bestIndex))) return reach;
    best = RayHit{c, ray.PointAt(t), normal, t};
    bestIndex = i;
    reach = t;
    return reach;
  };
  for (int32_t i : index.unbounded()) consider(i);
  index.tree().VisitRay(RaySegment(ray.origin, ray.direction), reach, [&](int32_t i, float) { return consider(i); });
  return best;
}

std::optional<RayHit> Collisions::CastRay(const Ray& ray, float maxDistance, LayerBits mask) {
  return detail::CastRayPast(ray, maxDistance, mask, nullptr);
}

std::vector<Collider*> Collisions::InSphere(Vec3 center, float radius, LayerBits mask) {
  ShapeIndex& index = Index();
  index.Refresh();
  std::vector<int32_t> found;
  auto consider = [&](int32_t i) {
    const ShapeCache& k = index.cache(i);
    Collider* c = index.collider(i);
    if (k.live && Eligible(c, mask) && SphereTouches(*c, k.shape, center, radius)) found.push_back(i);
  };
  for (int32_t i : index.unbounded()) consider(i);
  index.tree().VisitTouching(Box3::Around(center, std::max(radius, 0.0f)), consider);
  std::sort(found.begin(), found.end());  // creation order
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (int32_t i : found) out.push_back(index.collider(i));
  return out;
}

Vec3 Collisions::WorldCenter(const Collider& c) {
  const WorldShape* s = ShapeCache::Of(c);
  return s ? s->center : c.transform()->position();
}

float Collisions::Reach(const Collider& c, Vec3 direction) {
  const WorldShape* shape = ShapeCache::Of(c);
  if (!shape) return 0;
  const WorldShape& s = *shape;
  switch (s.kind) {
    case Collider::Kind::Sphere:
      return s.radius;
    case Collider::Kind::Capsule:
      return std::fabs(Vec3::Dot(s.b - s.center, direction)) + s.radius;
    case Collider::Kind::Box:
      return std::fabs(Vec3::Dot(s.axes[0], direction)) * s.half.x + std::fabs(Vec3::Dot(s.axes[1], direction)) * s.half.y +
             std::fabs(Vec3::Dot(s.axes[2], direction)) * s.half.z;
    case Collider::Kind::Ground:
      return kEndless;
    case Collider::Kind::Mesh:
      return s.bound;
  }
  return 0;
}

}  // namespace qm
