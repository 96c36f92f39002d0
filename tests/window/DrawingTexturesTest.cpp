// Sprites with SVG drawings on a software renderer: a picture is made once for the size it
// is shown at, whatever scale animation runs over it, and a sliced frame keeps its border
// at any size.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/backend/sdl/FrameRenderer.h"
#include "support/EngineFixture.h"

namespace {

class DrawingTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    saved_ = qm::Assets::root();
    std::filesystem::create_directories(assets_.path() + "/UI");
    // A red disc, drawn whole.
    std::ofstream(assets_.path() + "/UI/disc.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
           R"(<circle cx="50" cy="50" r="48" fill="#FF0000"/></svg>)";
    // A blue frame with a white border 10 units wide, sliced at that border.
    std::ofstream(assets_.path() + "/UI/frame.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40" data-slice="10">)"
           R"(<rect width="40" height="40" fill="#FFFFFF"/><rect x="10" y="10" width="20" height="20" fill="#0000FF"/></svg>)";
    // A soft glow, made at a quarter of its shown size.
    std::ofstream(assets_.path() + "/UI/glow.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none" data-resolution="0.25">)"
           R"(<rect width="10" height="10" fill="#00FF00"/></svg>)";
    qm::Assets::SetRoot(assets_.path());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    fonts_ = std::make_unique<qm::FontLibrary>();
    frames_ = std::make_unique<qm::FrameRenderer>(renderer_, *fonts_);
  }
  void TearDown() override {
    frames_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    qm::Assets::SetRoot(saved_);
    TTF_Quit();
  }

  // One image centred at canvas (cx, cy), `size` units, at scale `s`.
  static qm::DrawItem2D Image(const char* sprite, qm::Vec2 at, qm::Vec2 size, float s = 1) {
    qm::DrawItem2D item;
    item.kind = qm::DrawItem2D::Kind::Image;
    item.matrix = qm::Mat4::FromPlacement({at.x, at.y, 0}, qm::Quat::identity(), {s, s, 1});
    item.rect = qm::Rect(-size.x / 2, -size.y / 2, size.x, size.y);
    item.scale = {s, s, 1};
    item.color = qm::Color::white();
    item.image.sprite = qm::Assets::LoadSprite(sprite);
    return item;
  }
  void Draw(const qm::DrawItem2D& item) {
    qm::DrawList list;
    list.items2d.push_back(item);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    frames_->Draw(view_, list, frame_++);
    SDL_RenderPresent(renderer_);
  }
  // The pixel at canvas (x, y): 0xRRGGBB.
  uint32_t At(float x, float y) const {
    const qm::Vec2 p = view_.ToAreaPixels({x, y});
    const auto* row = static_cast<const uint32_t*>(surface_->pixels) + static_cast<int>(p.y) * surface_->pitch / 4;
    return row[static_cast<int>(p.x)] & 0xFFFFFF;
  }

  qmtest::TempDir assets_;
  std::string saved_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<qm::FontLibrary> fonts_;
  std::unique_ptr<qm::FrameRenderer> frames_;
  qm::CanvasViewport view_ = qm::CanvasViewport::Fit(540, 960);
  int64_t frame_ = 1;
};

TEST_F(DrawingTextures, APopupScalingOpenMakesOnePictureForItsSize) {
  for (int i = 1; i <= 20; ++i) Draw(Image("UI/disc", {540, 960}, {200, 200}, 0.05f * static_cast<float>(i)));
  EXPECT_EQ(frames_->sprites().cachedCount(), 1u) << "one picture, scaled, not one per frame";
  EXPECT_EQ(At(540, 960), 0xFF0000u) << "the drawing is drawn";
  EXPECT_EQ(At(540 + 99, 960 + 99), 0x000000u) << "outside the disc";
  // Shown at another size, it is made again for that size.
  Draw(Image("UI/disc", {540, 960}, {400, 400}));
  EXPECT_EQ(frames_->sprites().cachedCount(), 2u);
  // A framed popup opening the same way: one frame picture too.
  for (int i = 1; i <= 20; ++i) Draw(Image("UI/frame", {540, 960}, {400, 300}, 0.05f * static_cast<float>(i)));
  EXPECT_EQ(frames_->sprites().cachedCount(), 3u);
}

TEST_F(DrawingTextures, ASoftPictureIsMadeSmallAndStretchedOverItsRectangle) {
  Draw(Image("UI/glow", {540, 960}, {1080, 1920}));
  const qm::SpriteTextures::Entry* made = frames_->sprites().DrawingPicture("UI/glow", 540, 960, frame_);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->width, 135);
  EXPECT_EQ(made->height, 240);
  EXPECT_EQ(frames_->sprites().cachedCount(), 1u) << "the one made for the screen";
  EXPECT_EQ(At(5, 5), 0x00FF00u);
  EXPECT_EQ(At(1075, 1915), 0x00FF00u);
}

TEST_F(DrawingTextures, ASlicedFrameKeepsItsBorderAtAnySize) {
  // 400 x 100 units from a 40 x 40 drawing: stretched whole its border would be 100 and 25
  // units wide; sliced it stays 10 on every side.
  Draw(Image("UI/frame", {540, 960}, {400, 100}));
  const float left = 540 - 200, top = 960 + 50;
  EXPECT_EQ(At(left + 3, 960), 0xFFFFFFu);
  EXPECT_EQ(At(left + 16, 960), 0x0000FFu);
  EXPECT_EQ(At(540, top - 3), 0xFFFFFFu);
  EXPECT_EQ(At(540, top - 16), 0x0000FFu);
  EXPECT_EQ(At(540 + 200 - 3, 960 - 50 + 3), 0xFFFFFFu) << "the opposite corner";
  EXPECT_EQ(At(540 + 150, 960 - 30), 0x0000FFu);
}

}  // namespace
#endif
