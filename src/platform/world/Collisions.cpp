/*
 * Answers ray and sphere queries in two stages: ShapeIndex supplies candidates, then exact tests
 * against each one's WorldShape decide. Both queries refresh the index first, then try the
 * unbounded shapes, then the tree. The ray cast shortens its reach with each hit it keeps, while
 * the sphere query gathers indices and sorts them at the end. The ray helpers share one
 * convention: a negative distance means no hit, and the ray's direction must have unit length for
 * the distances to be right.
 */
#include "platform/world/Collisions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/world/ShapeIndex.h"

namespace qm {

namespace {
bool Eligible(const Collider* c, LayerBits mask) {
  return c && c->enabled() && c->entity()->shownInTree() && (mask & Layers::Bit(c->entity()->layer)) != 0;
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = ab.squaredMagnitude();
  // A segment of almost no length gives t = 0 and so returns a, instead of dividing by nearly
  // zero.
  float t = len2 > 1e-12f ? Calc::Clamp01(Vec3::Dot(p - a, ab) / len2) : 0.0f;
  return a + ab * t;
}

Vec3 ClosestInBox(Vec3 p, const WorldShape& s) {
  Vec3 d = p - s.center;
  Vec3 out = s.center;
  const float h[3] = {s.half.x, s.half.y, s.half.z};
  // Limits the offset along each box axis to the half size: with a half size of 1, an offset of 3
  // becomes 1 and 0.4 stays. A point inside the box therefore returns itself.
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
  // vc, and further down vb and va, are unscaled barycentric weights of c, b and a. A weight at or
  // below zero puts p beyond the edge opposite that corner, and the dot products then place the
  // answer on the edge: d1 = 1 and d3 = -3 give a quarter of the way from a to b.
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  Vec3 cp = p - c;
  float d5 = Vec3::Dot(ab, cp), d6 = Vec3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Corners and edges have returned by now, so p projects into the face; dividing by the sum makes
  // the weights add up to 1.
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
  // The smaller root is the entry. From 5 units before the centre of a sphere of radius 1, b = -5
  // and disc = 25 - 24 = 1, so t = 4. With the sphere behind, b = 5 gives -6, which reads as a
  // miss.
  return -b - std::sqrt(disc);
}

// Entry into the capsule's round side wall between its ends, or negative.
float RayCylinderWall(const Ray& r, Vec3 a, Vec3 b, float radius) {
  Vec3 ba = b - a, oa = r.origin - a;
  float baba = ba.squaredMagnitude();
  if (baba < 1e-12f) return -1;
  float bard = Vec3::Dot(ba, r.direction), baoa = Vec3::Dot(ba, oa);
  // Squared axis length times the squared sine of the angle between ray and axis, so it nears zero
  // as the two become parallel.
  float qa = baba - bard * bard;
  if (qa < 1e-9f) return -1;  // along the axis: only the ends can be met
  float qb = baba * Vec3::Dot(r.direction, oa) - baoa * bard;
  float qc = baba * oa.squaredMagnitude() - baoa * baoa - radius * radius * baba;
  float h = qb * qb - qa * qc;
  if (h < 0) return -1;
  float t = (-qb - std::sqrt(h)) / qa;
  float y = baoa + t * bard;
  // y is the hit's place along the axis, scaled so that b lies at baba. Outside that range the
  // infinite cylinder was met past an end, where the end spheres decide.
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
  // tNear is the latest entry into a slab and tFar the earliest exit; the ray is in the box only
  // between them. Entries at 2 and 3 with exits at 5 and 6 give a hit at 3.
  float tNear = -Collisions::kEndless, tFar = Collisions::kEndless;
  int axis = 0;
  float sign = 1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-12f) {
      // A ray parallel to these two faces never crosses them: it misses from outside, and from
      // between them this axis sets no limit.
      if (std::fabs(o[i]) > h[i]) return -1;
      continue;
    }
    float t1 = (-h[i] - o[i]) / dir[i], t2 = (h[i] - o[i]) / dir[i];
    // Travelling up the axis, the ray enters by the low face, whose outward normal points down the
    // axis. The swap below marks the opposite case.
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
  // The whole box lies behind the origin.
  if (tNear < 0) return -1;
  normal = s.axes[axis] * sign;
  return tNear;
}

float RayGround(const Ray& r, const WorldShape& s) {
  float height = Vec3::Dot(r.origin - s.center, s.normal);
  float toward = -Vec3::Dot(r.direction, s.normal);
  // Rays that start below the plane, run along it or lead away from it do not hit. Otherwise a
  // height of 2 and a toward of 0.5 meet it at distance 4.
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
    // The centre is added before the transform, so it is turned and scaled with the mesh.
    Vec3 a = s.toWorld.ApplyToPoint(v[idx[i]] + mesh.center);
    Vec3 b = s.toWorld.ApplyToPoint(v[idx[i + 1]] + mesh.center);
    Vec3 c = s.toWorld.ApplyToPoint(v[idx[i + 2]] + mesh.center);
    Vec3 e1 = b - a, e2 = c - a;
    // Solves origin + t * direction = a + u * e1 + w * e2 by Cramer's rule. A det near zero means
    // that the ray is parallel to the face or the triangle has no area.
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
      // The whole capsule must be checked first: an origin inside the cylindrical part can be
      // outside both end spheres and would otherwise hit one of them from within.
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
  // Cheap rejection by bounding sphere before the exact test, which matters most for meshes
  // because theirs walks the triangles.
  if (!std::isinf(s.bound) && (p - s.center).squaredMagnitude() > (radius + s.bound) * (radius + s.bound)) return false;
  switch (s.kind) {
    case Collider::Kind::Sphere:
      return (p - s.center).squaredMagnitude() <= (radius + s.radius) * (radius + s.radius);
    case Collider::Kind::Capsule:
      return (p - ClosestOnSegment(p, s.a, s.b)).squaredMagnitude() <= (radius + s.radius) * (radius + s.radius);
    case Collider::Kind::Box:
      return (p - ClosestInBox(p, s)).squaredMagnitude() <= radius * radius;
    case Collider::Kind::Ground:
      // Everything below the plane counts as touching, however deep.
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
        // Only the faces count, so a small sphere floating inside a closed mesh touches nothing.
        if ((p - q).squaredMagnitude() <= radius * radius) return true;
      }
      return false;
    }
  }
  return false;
}

}  // namespace

Entity* RayHit::entity() const { return collider ? collider->entity() : nullptr; }
Transform* RayHit::transform() const { return collider ? collider->transform() : nullptr; }

std::optional<RayHit> detail::CastRayPast(const Ray& ray, float maxDistance, LayerBits mask, const Body* skip) {
  std::optional<RayHit> best;
  // Written as a negation so that NaN is refused along with negative lengths.
  if (!(maxDistance >= 0)) return best;
  ShapeIndex& index = ShapeIndex::Get();
  index.Refresh();
  float reach = maxDistance;
  int32_t bestIndex = -1;
  // Returns the current reach, which the tree visit receives after each candidate. A hit at 12 in
  // a cast of 100 brings it down to 12.
  auto consider = [&](int32_t i) {
    Collider* c = index.collider(i);
    if (!Eligible(c, mask) || c->isTrigger) return reach;
    if (skip && c->body() == skip) return reach;
    const WorldShape* shape = ShapeCache::Of(*c);
    if (!shape) return reach;
    Vec3 normal;
    float t = RayShape(ray, *c, *shape, reach, normal);
    // A hit exactly at the reach must pass here so the tie rule below can see it: if collider 7
    // was hit at 4, collider 3 at 4 still replaces it.
    if (t < 0 || t > reach) return reach;
    // Equal distances keep the earlier collider, so ties resolve in creation order.
    if (best && (t > best->distance || (t == best->distance && i > bestIndex))) return reach;
    best = RayHit{c, ray.PointAt(t), normal, t};
    bestIndex = i;
    reach = t;
    return reach;
  };
  // Going first lets a ground hit shorten the reach before the tree is searched.
  for (int32_t i : index.unbounded()) consider(i);
  index.tree().VisitRay(RaySegment(ray.origin, ray.direction), reach, [&](int32_t i, float) { return consider(i); });
  return best;
}

std::optional<RayHit> Collisions::CastRay(const Ray& ray, float maxDistance, LayerBits mask) {
  return detail::CastRayPast(ray, maxDistance, mask, nullptr);
}

std::vector<Collider*> Collisions::InSphere(Vec3 center, float radius, LayerBits mask) {
  ShapeIndex& index = ShapeIndex::Get();
  index.Refresh();
  std::vector<int32_t> found;
  auto consider = [&](int32_t i) {
    Collider* c = index.collider(i);
    if (!Eligible(c, mask)) return;
    const WorldShape* shape = ShapeCache::Of(*c);
    if (shape && SphereTouches(*c, *shape, center, radius)) found.push_back(i);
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
  // Without a world shape, the object's own position stands in for the centre.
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
      // The core segment's half length along the direction plus the round end. With b 0.5 above
      // the centre and radius 0.5, the reach is 1 upwards and 0.5 sideways.
      return std::fabs(Vec3::Dot(s.b - s.center, direction)) + s.radius;
    case Collider::Kind::Box:
      // Adds each half size weighted by how far its axis points along the direction: half sizes 1
      // and 2, midway between those axes, give about 0.71 + 1.41 = 2.12.
      return std::fabs(Vec3::Dot(s.axes[0], direction)) * s.half.x + std::fabs(Vec3::Dot(s.axes[1], direction)) * s.half.y +
             std::fabs(Vec3::Dot(s.axes[2], direction)) * s.half.z;
    case Collider::Kind::Ground:
      return kEndless;
    case Collider::Kind::Mesh:
      // The bounding radius is the same in every direction, so it can exceed the mesh's true
      // extent.
      return s.bound;
  }
  return 0;
}

}  // namespace qm
