// The 3D view drawn by OpenGL in a real (virtual) display: depth, faces, colours, sky.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/GlDevice.h"
#include "platform/backend/sdl/WorldDamage.h"
#include "platform/backend/sdl/WorldView.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb At(const std::vector<uint32_t>& px, int w, int x, int y) {
  uint32_t p = px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

class WorldViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "window tests skipped: no video (" << SDL_GetError() << ")";
    qm::GlDevice::RequestContext();
    window = SDL_CreateWindow("3D", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    std::string error;
    if (!window || !device.Open(window, &error)) GTEST_SKIP() << "window tests skipped: no GL (" << error << ")";
  }
  void TearDown() override {
    view.reset();
    frame.reset();
    device.Close();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  std::vector<uint32_t> Draw(const qm::DrawList& scene, const qm::WorldLook& look = {}, bool topRowFirst = false) {
    frame = std::make_unique<qm::GlFrame>();
    EXPECT_TRUE(frame->Resize(kW, kH));
    view = std::make_unique<qm::WorldView>();
    std::string error;
    EXPECT_TRUE(view->Init(&error)) << error;
    view->look = look;
    frame->Bind();
    view->Draw(scene, kW, kH, topRowFirst);
    std::vector<uint32_t> px = frame->ReadPixels();
    if (topRowFirst)  // the frame's first row is the picture's top: the read comes upside down
      for (int y = 0; y < kH / 2; ++y)
        std::swap_ranges(px.begin() + y * kW, px.begin() + (y + 1) * kW, px.begin() + (kH - 1 - y) * kW);
    return px;
  }
  static constexpr int kW = 160, kH = 120;
  SDL_Window* window = nullptr;
  qm::GlDevice device;
  std::unique_ptr<qm::GlFrame> frame;
  std::unique_ptr<qm::WorldView> view;
};

TEST_F(WorldViewTest, TheNearBoxHidesTheFarOneWhereTheyOverlap) {
  qm::DrawList scene;  // the eye at the origin, looking along +z
  scene.hasEye = true;
  // The far box comes last, so only the depth test keeps it behind.
  scene.items3d.push_back({qm::ShapeKind::Box, qm::Mat4::FromPlacement({-0.3f, 0, 5}, {}, {1, 1, 1}), qm::Color(1, 0, 0)});
  scene.items3d.push_back({qm::ShapeKind::Box, qm::Mat4::FromPlacement({0.6f, 0, 10}, {}, {2, 2, 2}), qm::Color(0, 0, 1)});
  std::vector<uint32_t> px = Draw(scene);
  ASSERT_EQ(px.size(), static_cast<size_t>(kW * kH));

  Rgb overlap = At(px, kW, 80, 60), nearOnly = At(px, kW, 60, 60), farOnly = At(px, kW, 95, 60);
  EXPECT_GT(overlap.r, 150);
  EXPECT_LT(overlap.b, 20);
  EXPECT_GT(nearOnly.r, 150);
  EXPECT_GT(farOnly.b, 150);
  EXPECT_LT(farOnly.r, 20);
  // The face towards the eye, lit by the sun at 0.55 + 0.45 * 0.46: not the box's far side.
  EXPECT_NEAR(overlap.r, 193, 8);
  // Sky at the top, the horizon colour at mid height beside the boxes.
  Rgb top = At(px, kW, 2, 0), horizon = At(px, kW, 2, 60);
  EXPECT_NEAR(top.r, 92, 4);
  EXPECT_NEAR(top.b, 214, 4);
  EXPECT_NEAR(horizon.r, 206, 4);
}

TEST_F(WorldViewTest, FarShapesFadeIntoTheFog) {
  qm::DrawList scene;
  scene.hasEye = true;
  qm::WorldLook look;
  look.fogStart = 10;
  look.fogEnd = 50;
  scene.items3d.push_back({qm::ShapeKind::Sphere, qm::Mat4::FromPlacement({-3, 0, 8}, {}, {3, 3, 3}), qm::Color(0, 0, 0)});
  scene.items3d.push_back({qm::ShapeKind::Sphere, qm::Mat4::FromPlacement({12, 0, 40}, {}, {15, 15, 15}), qm::Color(0, 0, 0)});
  std::vector<uint32_t> px = Draw(scene, look);
  Rgb nearBall = At(px, kW, 80 - 32, 60), farBall = At(px, kW, 80 + 25, 60);
  EXPECT_LT(nearBall.g, 10);  // black, inside the clear distance
  EXPECT_GT(farBall.g, 80);   // well into the fog
  EXPECT_LT(farBall.g, 200);  // but still there
}

TEST_F(WorldViewTest, EveryPixelThatChangesLiesInTheDamageBoxes) {
  // An eye above and behind, turned right and down, over a ground, a wall and a few solids.
  qm::DrawList before;
  before.hasEye = true;
  before.eye.worldToCamera = qm::Mat4::FromPlacement({1, 2, -3}, qm::Quat::Euler(12, 15, 0), {1, 1, 1}).inverse();
  before.items3d = {
      {qm::ShapeKind::Plane, qm::Mat4::FromPlacement({0, -1, 20}, {}, {4, 1, 4}), qm::Color(0.3f, 0.6f, 0.3f)},
      {qm::ShapeKind::Box, qm::Mat4::FromPlacement({4, 0, 12}, {}, {6, 3, 0.5f}), qm::Color(0.6f, 0.6f, 0.6f)},
      {qm::ShapeKind::Box, qm::Mat4::FromPlacement({0, 0, 6}, qm::Quat::Euler(0, 30, 0), {1, 1, 1}), qm::Color(1, 0, 0)},
      {qm::ShapeKind::Capsule, qm::Mat4::FromPlacement({3, 0, 8}, {}, {0.6f, 0.8f, 0.6f}), qm::Color(0, 0, 1)},
      {qm::ShapeKind::Sphere, qm::Mat4::FromPlacement({-1, 1, 9}, {}, {1, 1, 1}), qm::Color(1, 1, 0)},
      {qm::ShapeKind::Cone, qm::Mat4::FromPlacement({6, 1, 10}, {}, {1, 2, 1}), qm::Color(1, 0, 1)},
  };
  qm::DrawList now = before;
  now.items3d[2].world = qm::Mat4::FromPlacement({-1.5f, -0.3f, 5}, qm::Quat::Euler(0, 50, 10), {1, 1, 1});
  now.items3d[3].world = qm::Mat4::FromPlacement({3, 0, 8}, qm::Quat::Euler(0, 0, 40), {0.6f, 0.8f, 0.6f});
  now.items3d[4].color = qm::Color(0, 1, 1);
  now.items3d[5].world = qm::Mat4::FromPlacement({6.5f, 1, 10}, {}, {1, 2, 1});
  std::vector<qm::PixelBox> boxes;
  ASSERT_TRUE(qm::WorldDamage(before, now, kW, kH, &boxes));
  for (bool topRowFirst : {false, true}) {
    SCOPED_TRACE(topRowFirst ? "top row first" : "bottom row first");
    const std::vector<uint32_t> a = Draw(before, {}, topRowFirst), b = Draw(now, {}, topRowFirst);
    int changed = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const size_t i = static_cast<size_t>(y * kW + x);
        if (a[i] == b[i]) continue;
        ++changed;
        if (std::none_of(boxes.begin(), boxes.end(), [&](const qm::PixelBox& m) { return m.Holds({x, y, x + 1, y + 1}); }))
          ++outside;
      }
    EXPECT_GT(changed, 400);  // the change is seen
    EXPECT_EQ(outside, 0);
  }
  // The boxes are no loose cover: they leave most of the view alone.
  int area = 0;
  for (const qm::PixelBox& m : boxes) area += m.width() * m.height();
  EXPECT_LT(area, kW * kH / 2);
}

}  // namespace
