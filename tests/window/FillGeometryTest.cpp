// Filled images: the part of the unit square a fill amount shows.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/FillGeometry.h"

namespace {

using M = qm::ImageLook::FillMethod;

// Area and centroid are checked together because the area alone can't tell which side is filled:
// 0.3 from the left and 0.3 from the right differ only in the centroid, x 0.15 against 0.85.
struct FillCase {
  M method;
  int origin;
  bool clockwise;
  float amount;
  float area;
  qm::Vec2 centroid;  // of the shown part
};

// Reads the points three at a time as triangles and averages their centroids weighted by area. The
// absolute value makes the winding order irrelevant, and a shape with no area gives a default Vec2
// instead of dividing by zero.
qm::Vec2 Centroid(const qm::FillShape& s) {
  qm::Vec2 sum;
  float total = 0;
  for (size_t i = 0; i + 2 < s.points.size(); i += 3) {
    const qm::Vec2 &a = s.points[i], &b = s.points[i + 1], &c = s.points[i + 2];
    float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    sum = sum + (a + b + c) * (area / 3);
    total += area;
  }
  return total > 0 ? sum / total : qm::Vec2();
}

TEST(FillGeometry, ShowsTheFilledPartOnTheOriginSide) {
  // Coordinates are in the unit square with y up. An eighth clockwise from the right edge is the
  // triangle (0.5, 0.5), (1, 0.5), (1, 0), whose corners average to (0.8333, 0.3333).
  const FillCase cases[] = {
      {M::Horizontal, 0, true, 0.3f, 0.3f, {0.15f, 0.5f}},
      {M::Horizontal, 1, true, 0.3f, 0.3f, {0.85f, 0.5f}},
      {M::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.25f}},
      {M::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
      // From the bottom, clockwise (on screen) sweeps over the left first.
      {M::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
      {M::Radial360, 0, false, 0.5f, 0.5f, {0.75f, 0.5f}},
      {M::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
      {M::Radial360, 0, true, 1, 1, {0.5f, 0.5f}},
      {M::Radial360, 1, true, 0.125f, 0.125f, {0.8333f, 0.3333f}},
      {M::Radial90, 0, true, 0.5f, 0.5f, {0.3333f, 0.6667f}},
      {M::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
      {M::Radial180, 0, true, 1, 1, {0.5f, 0.5f}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
    qm::FillShape s = qm::MakeFillShape(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(s.Area(), c.area, 1e-4);
    qm::Vec2 g = Centroid(s);
    EXPECT_NEAR(g.x, c.centroid.x, 2e-3);
    EXPECT_NEAR(g.y, c.centroid.y, 2e-3);
    // Matching totals could still hide a corner outside the square, so each point is checked too,
    // with 1e-6 of room for float rounding.
    for (const qm::Vec2& p : s.points) {
      EXPECT_GE(p.x, -1e-6f);
      EXPECT_LE(p.x, 1 + 1e-6f);
      EXPECT_GE(p.y, -1e-6f);
      EXPECT_LE(p.y, 1 + 1e-6f);
    }
  }
}

TEST(FillGeometry, AmountsOutsideTheRangeAreReadClamped) {
  // A negative amount must give no triangles at all, not ones of zero size.
  EXPECT_TRUE(qm::MakeFillShape(M::Radial360, 0, true, -0.5f).points.empty());
  EXPECT_NEAR(qm::MakeFillShape(M::Radial360, 0, true, 7).Area(), 1, 1e-4);
  EXPECT_NEAR(qm::MakeFillShape(M::Horizontal, 5, true, 0.4f).Area(), 0.4f, 1e-5);  // origin read modulo 4
}

}  // namespace
#endif
