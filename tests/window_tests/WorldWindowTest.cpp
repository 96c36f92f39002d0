// The window's 3D view on its renderer's OpenGL context: the solids the main camera sees,
// depth-sorted, under the interface, in the screenshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/world/Renderer.h"
#include "platform/backend/sdl/WindowBackend.h"
#include "support/EngineFixture.h"
#include "window_tests/Shot.h"

namespace {

using qm::Color;
using qm::Entity;
using qmtest::Shot;

void Solid(const char* name, qm::Vec3 at, float side, Color color) {
  auto* e = Entity::Create(name);
  e->transform()->SetPosition(at);
  e->Add<qm::BoxShape>()->size = {side, side, side};
  e->Add<qm::Renderer>()->color = color;
}

// The eye at the origin looking along +z; a red box in front of a bigger blue one that
// comes later in the list; a small green interface square over the middle.
void BuildWorld() {
  auto* eye = Entity::Create("Eye");
  eye->tag = "MainCamera";
  eye->Add<qm::Camera>()->fieldOfView = 60;
  Solid("Near", {-0.3f, 0, 5}, 1, Color(1, 0, 0));
  Solid("Far", {0.6f, 0, 10}, 2, Color(0, 0, 1));
  auto* canvas = Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  auto* square = Entity::CreateUI("Square", canvas->transform());
  square->uiTransform()->SetSize({60, 60});
  square->Add<qm::Image>()->color = Color(0, 1, 0);
}

class WorldViewWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    qm::App::Configure(data.path(), "English");
    std::string error;
    if (!backend.Open(&error, {270, 480, false})) GTEST_SKIP() << "window tests skipped: no window (" << error << ")";
    if (!backend.drawsWorld()) GTEST_SKIP() << "window tests skipped: the renderer is not OpenGL";
    engine = std::make_unique<qm::Engine>(backend);
    engine->RegisterScene("world", BuildWorld);
    engine->LoadSceneNow("world");
    for (int i = 0; i < 3; ++i) engine->Step();
  }
  void TearDown() override { engine.reset(); }

  qmtest::TempDir data;
  qm::WindowBackend backend;
  std::unique_ptr<qm::Engine> engine;
};

TEST_F(WorldViewWindow, TheNearBoxHidesTheFarOneAndTheInterfaceLiesOnTop) {
  std::string error, path = data.path() + "/world.png";
  ASSERT_TRUE(backend.Screenshot(path, &error)) << error;
  Shot shot(path);
  ASSERT_TRUE(shot.ok());
  auto red = [](uint32_t px) { return ((px >> 16) & 255) > 150 && (px & 255) < 40; };
  auto blue = [](uint32_t px) { return (px & 255) > 150 && ((px >> 16) & 255) < 40; };
  EXPECT_TRUE(red(shot.At(590, 960))) << "the near box where the two overlap";
  EXPECT_TRUE(red(shot.At(350, 960))) << "the near box alone";
  EXPECT_TRUE(blue(shot.At(750, 960))) << "the far box beside it";
  EXPECT_TRUE(Shot::Like(shot.At(540, 960), Color(0, 1, 0), 4)) << "the interface over the view";
  // Above the boxes the sky: lighter at the horizon than at the top.
  uint32_t top = shot.At(540, 1900), horizon = shot.At(540, 1200);
  EXPECT_GT(top & 255, 180u);
  EXPECT_GT((horizon >> 16) & 255, (top >> 16) & 255);
}

// A picture that lets nothing through hides the view under it, which is then not drawn there;
// the frame it goes in shows the view again at once, the frame after it too.
TEST_F(WorldViewWindow, TheViewShowsAgainWhereAnOpaqueWallIsTakenAway) {
  auto* wall = Entity::CreateUI("Wall", Entity::Find("Canvas")->transform());
  wall->uiTransform()->SetAnchors({0.5f, 0.5f});
  wall->uiTransform()->SetAnchorOffset({0, 480});
  wall->uiTransform()->SetSize({1080, 960});  // the upper half
  const Color brick = Color::FromBytes(120, 60, 30);
  wall->Add<qm::Image>()->color = brick;
  std::string error;
  auto shoot = [&](const char* name) {
    engine->Step();
    const std::string path = data.path() + "/" + name;
    EXPECT_TRUE(backend.Screenshot(path, &error)) << error;
    return Shot(path);
  };
  auto sky = [](uint32_t px) { return (px & 255) > 180 && ((px >> 16) & 255) < 200; };
  for (int i = 0; i < 2; ++i) engine->Step();
  Shot walled = shoot("walled.png");
  ASSERT_TRUE(walled.ok());
  EXPECT_TRUE(Shot::Like(walled.At(540, 1900), brick, 4));
  EXPECT_TRUE(Shot::Like(walled.At(100, 1000), brick, 4));
  EXPECT_TRUE((((walled.At(350, 900) >> 16) & 255) > 150)) << "the near box below the wall";

  wall->SetShown(false);
  for (const char* name : {"open.png", "still.png"}) {
    Shot open = shoot(name);
    ASSERT_TRUE(open.ok());
    EXPECT_TRUE(sky(open.At(540, 1900))) << name << ": the sky where the wall was";
    EXPECT_TRUE(sky(open.At(100, 1500))) << name;
    EXPECT_TRUE((((open.At(350, 960) >> 16) & 255) > 150)) << name << ": the near box";
  }
}

}  // namespace
