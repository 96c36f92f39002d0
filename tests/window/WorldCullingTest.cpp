// The 3D view draws only the solids inside the eye's pyramid, the small ones coarse.
#include <gtest/gtest.h>

#include "platform/backend/sdl/WorldCulling.h"

namespace {

using qm::ShapeKind;
using qm::Vec3;

TEST(WorldCullingTest, SolidsOutsideTheEyesPyramidAreSkippedAndDistantOnesAreSmall) {
  // The eye at the origin looking along +z, 60 degrees high, a portrait picture 540 x 960.
  const qm::ViewEye eye{qm::Mat4{}, 60, 0.3f, 100};
  const float aspect = 540.0f / 960.0f;  // the half width reaches tan(30) * 0.5625 = 0.325 per unit ahead
  struct Case {
    const char* name;
    ShapeKind kind;
    Vec3 at, size;
    bool seen;
  } cases[] = {
      {"ahead", ShapeKind::Sphere, {0, 0, 10}, {1, 1, 1}, true},
      {"behind", ShapeKind::Sphere, {0, 0, -10}, {1, 1, 1}, false},
      {"beside the narrow side", ShapeKind::Sphere, {5, 0, 10}, {1, 1, 1}, false},
      {"overlapping the side", ShapeKind::Sphere, {3.5f, 0, 10}, {1, 1, 1}, true},
      {"above the top", ShapeKind::Box, {0, 8, 10}, {1, 1, 1}, false},
      {"a long capsule reaching in from below", ShapeKind::Capsule, {0, -7.5f, 10}, {0.2f, 2, 0.2f}, true},
      {"past the far end", ShapeKind::Box, {0, 0, 120}, {1, 1, 1}, false},
      {"round the eye", ShapeKind::Box, {0, 0, 0}, {4, 4, 4}, true},
      {"the ground", ShapeKind::Plane, {0, -2, 0}, {80, 1, 80}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qm::DrawItem3D solid{c.kind, qm::Mat4::FromPlacement(c.at, {}, c.size), qm::Color::white()};
    EXPECT_EQ(qm::OnScreen(solid, eye, aspect, 960).seen, c.seen);
  }
  // A sphere of radius 0.5 at 10 ahead: 0.5 / (10 tan 30) of the half height of 480 pixels.
  const qm::DrawItem3D near{ShapeKind::Sphere, qm::Mat4::FromPlacement({0, 0, 10}, {}, {1, 1, 1}), qm::Color::white()};
  EXPECT_NEAR(qm::OnScreen(near, eye, aspect, 960).pixels, 41.57f, 0.05f);
  const qm::DrawItem3D far{ShapeKind::Sphere, qm::Mat4::FromPlacement({0, 0, 60}, {}, {0.3f, 0.3f, 0.3f}), qm::Color::white()};
  EXPECT_LT(qm::OnScreen(far, eye, aspect, 960).pixels, qm::kCoarseBelowPixels);
}

}  // namespace
