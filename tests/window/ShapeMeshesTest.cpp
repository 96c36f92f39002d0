/*
 * Measures the meshes of the solid shapes instead of comparing them with stored vertices. The
 * first test walks each mesh three vertices at a time, adds up face areas, volume and bounds in
 * one pass, and then holds the results against a table. Fine and coarse meshes go through the same
 * pass and differ in how much volume they may lose. The plane encloses no volume, so a second test
 * looks at its vertices alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/ShapeMeshes.h"

namespace {

struct ShapeCase {
  const char* name;
  qm::ShapeKind kind;
  qm::Vec3 extent;  // half size on each axis
  float volume;     // of the round shape
  bool coarse;      // the mesh with fewer facets, whose volume falls short by up to a third
};

// Closed shapes: the face areas sum to zero as vectors, and the volume comes out positive
// only when every face turns outwards.
TEST(ShapeMeshesTest, ShapesAreClosedFacedOutwardsAndOfTheirSize) {
  const float pi = qm::Calc::PI;
  const ShapeCase cases[] = {
      {"box", qm::ShapeKind::Box, {0.5f, 0.5f, 0.5f}, 1.0f, false},
      {"sphere", qm::ShapeKind::Sphere, {0.5f, 0.5f, 0.5f}, pi / 6, false},
      {"capsule", qm::ShapeKind::Capsule, {0.5f, 1.0f, 0.5f}, pi * 0.25f * 1 + pi / 6, false},
      {"cylinder", qm::ShapeKind::Cylinder, {0.5f, 1.0f, 0.5f}, pi * 0.25f * 2, false},
      {"cone", qm::ShapeKind::Cone, {0.5f, 0.5f, 0.5f}, pi * 0.25f / 3, false},
      {"coarse sphere", qm::ShapeKind::Sphere, {0.5f, 0.5f, 0.5f}, pi / 6, true},
      {"coarse capsule", qm::ShapeKind::Capsule, {0.5f, 1.0f, 0.5f}, pi * 0.25f * 1 + pi / 6, true},
      {"coarse cylinder", qm::ShapeKind::Cylinder, {0.5f, 1.0f, 0.5f}, pi * 0.25f * 2, true},
      {"coarse cone", qm::ShapeKind::Cone, {0.5f, 0.5f, 0.5f}, pi * 0.25f / 3, true},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference is kept while the fine mesh is fetched below, so a second call must not move
    // the mesh of the first.
    const qm::ShapeMesh& m = qm::ShapeMeshOf(c.kind, c.coarse);
    ASSERT_FALSE(m.empty());
    if (c.coarse) {
      EXPECT_LT(m.size(), qm::ShapeMeshOf(c.kind).size());
    }
    ASSERT_EQ(m.size() % 3, 0u);
    qm::Vec3 area, lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    float volume = 0;
    for (size_t i = 0; i < m.size(); i += 3) {
      qm::Vec3 a = m[i].position, b = m[i + 1].position, c3 = m[i + 2].position;
      // The cross product is as long as twice the triangle's area, hence the half below.
      qm::Vec3 n2 = qm::Vec3::Cross(b - a, c3 - a);
      area += n2 * 0.5f;
      // Signed volume of the tetrahedron from the origin to this face; a face turned inwards
      // subtracts its share.
      volume += qm::Vec3::Dot(a, qm::Vec3::Cross(b, c3)) / 6;
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m[i + static_cast<size_t>(k)].normal.magnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR(qm::Vec3::Dot(m[i + static_cast<size_t>(k)].normal, n2.normalized()), 1.0f, 1e-4f);  // flat
      }
      for (const qm::Vec3& p : {a, b, c3}) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
    }
    EXPECT_NEAR(area.magnitude(), 0.0f, 1e-4f);
    if (c.coarse) {
      // Flat facets cut inside the round shape: the coarse sphere, exactly pi / 6 or about 0.524
      // when round, has to stay below that and above 0.340.
      EXPECT_LT(volume, c.volume);
      EXPECT_GT(volume, c.volume * 0.65f);
    } else {
      EXPECT_NEAR(volume, c.volume, c.volume * 0.08f);
    }
    EXPECT_NEAR(hi.x, c.extent.x, 1e-4f);
    EXPECT_NEAR(hi.y, c.extent.y, 1e-4f);
    EXPECT_NEAR(-lo.y, c.extent.y, 1e-4f);
    // Only an upper limit here: a ring of facets need not have a corner on the z axis.
    EXPECT_LE(hi.z, c.extent.z + 1e-4f);
  }
}

TEST(ShapeMeshesTest, ThePlaneFacesUp) {
  const qm::ShapeMesh& m = qm::ShapeMeshOf(qm::ShapeKind::Plane);
  ASSERT_EQ(m.size(), 6u);
  for (const qm::MeshVertex& v : m) {
    EXPECT_EQ(v.normal, qm::Vec3::up());
    EXPECT_EQ(v.position.y, 0.0f);
  }
}

}  // namespace
