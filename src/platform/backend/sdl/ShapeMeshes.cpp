/*
 * Builds triangle lists for simple solids. The round ones are a profile of (radius, height) points
 * that Lathe turns about the y axis, while the box and the plane are given as quads directly. All
 * of them pass through Quad and Face, which sets the normal from the corner order, so that order
 * alone decides which side faces out. ShapeMeshOf keeps the finished meshes and hands out
 * references to them.
 */
#include "platform/backend/sdl/ShapeMeshes.h"

#include <cmath>

namespace qm {

namespace {
// One flat triangle; the normal faces the side the corners turn counter-clockwise on.
void Face(ShapeMesh& m, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = Vec3::Cross(b - a, c - a).normalized();
  if (n == Vec3::zero()) return;  // a degenerate sliver at a pole
  m.push_back({a, n});
  m.push_back({b, n});
  m.push_back({c, n});
}

// The corners go round the edge in order; the quad is split along the diagonal from `a` to `c`.
void Quad(ShapeMesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Face(m, a, b, c);
  Face(m, a, c, d);
}

// A surface of revolution about y through the profile points (radius, height), bottom to top.
ShapeMesh Lathe(const std::vector<Vec2>& profile, int segments) {
  ShapeMesh m;
  // The minus on z makes growing `s` turn so that, with a profile running upwards, the quads below
  // face away from the axis.
  auto at = [&](const Vec2& p, int s) {
    float a = 2 * Calc::PI * static_cast<float>(s) / static_cast<float>(segments);
    return Vec3{p.x * std::cos(a), p.y, -p.x * std::sin(a)};
  };
  // Where a profile point has radius 0, two corners of the quad coincide: one of its triangles
  // collapses and Face drops it, the other remains.
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int s = 0; s < segments; ++s)
      Quad(m, at(profile[i], s), at(profile[i], s + 1), at(profile[i + 1], s + 1), at(profile[i + 1], s));
  return m;
}
}  // namespace

ShapeMesh MakeBox() {
  ShapeMesh m;
  const float h = 0.5f;
  Vec3 p[8];
  // The bits of `i` choose the sides: bit 0 for x, bit 1 for y, bit 2 for z. So p[5] is (h, -h,
  // h).
  for (int i = 0; i < 8; ++i) p[i] = {i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h};
  Quad(m, p[0], p[4], p[6], p[2]);  // -x
  Quad(m, p[1], p[3], p[7], p[5]);  // +x
  Quad(m, p[0], p[1], p[5], p[4]);  // -y
  Quad(m, p[2], p[6], p[7], p[3]);  // +y
  Quad(m, p[0], p[2], p[3], p[1]);  // -z
  Quad(m, p[4], p[5], p[7], p[6]);  // +z
  return m;
}

ShapeMesh MakeSphere(int segments, int rings) {
  std::vector<Vec2> profile;
  for (int r = 0; r <= rings; ++r) {
    // Runs from -PI/2 to PI/2: with 8 rings, r = 0 is the bottom pole and r = 4 the equator at
    // radius 0.5.
    float a = Calc::PI * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
    profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
  }
  return Lathe(profile, segments);
}

ShapeMesh MakeCapsule(int segments, int capRings) {
  std::vector<Vec2> profile;
  for (int r = 0; r <= capRings; ++r) {  // lower cap, pole first
    float a = Calc::PI / 2 * (static_cast<float>(r) / static_cast<float>(capRings) - 1);
    profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
  }
  for (int r = 0; r <= capRings; ++r) {  // upper cap, equator first
    float a = Calc::PI / 2 * static_cast<float>(r) / static_cast<float>(capRings);
    profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  // The lower cap ends at (0.5, -0.5) and the upper begins at (0.5, 0.5), so the band between them
  // becomes the straight side.
  return Lathe(profile, segments);
}

ShapeMesh MakeCylinder(int segments) {
  return Lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, segments);
}

ShapeMesh MakeCone(int segments) { return Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, segments); }

ShapeMesh MakePlane() {
  ShapeMesh m;
  const float h = 5;
  Quad(m, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
  return m;
}

const ShapeMesh& ShapeMeshOf(ShapeKind kind, bool coarse) {
  // The first call builds every mesh, both fine and coarse; later calls only choose one. The
  // references stay valid until the program ends.
  static const ShapeMesh box = MakeBox(), sphere = MakeSphere(), capsule = MakeCapsule(),
                         cylinder = MakeCylinder(), cone = MakeCone(), plane = MakePlane();
  static const ShapeMesh fewSphere = MakeSphere(8, 4), fewCapsule = MakeCapsule(8, 2), fewCylinder = MakeCylinder(8),
                         fewCone = MakeCone(8);
  switch (kind) {
    case ShapeKind::Box: return box;
    case ShapeKind::Sphere: return coarse ? fewSphere : sphere;
    case ShapeKind::Capsule: return coarse ? fewCapsule : capsule;
    case ShapeKind::Cylinder: return coarse ? fewCylinder : cylinder;
    case ShapeKind::Cone: return coarse ? fewCone : cone;
    case ShapeKind::Plane: return plane;
  }
  return box;
}

}  // namespace qm
