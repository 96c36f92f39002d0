// What a window that keeps its picture draws again of a frame: the boxes around what changed,
// or the whole frame.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "platform/backend/sdl/DamageBoxes.h"
#include "platform/backend/sdl/FrameDamage.h"

namespace {

using qm::PixelBox;

// One canvas unit per pixel: a rectangle at (x, y) from the lower left is the pixel box from
// (x, 1920 - y - h), grown by the two-pixel margin.
const qm::CanvasViewport kPixelView = qm::CanvasViewport::Fit(1080, 1920);
const PixelBox kViewArea{0, 200, 1080, 800};  // where the 3D view shows

qm::DrawItem2D Rectangle(float x, float y, float w, float h) {
  qm::DrawItem2D item;
  item.rect = {x, y, w, h};
  return item;
}

// A top bar, a button and a text over a 3D view with one solid.
qm::DrawList DamageScreen() {
  qm::DrawList list;
  list.items2d = {Rectangle(0, 1720, 1080, 200), Rectangle(100, 100, 200, 100), Rectangle(700, 100, 200, 100)};
  list.items2d[2].kind = qm::DrawItem2D::Kind::Text;
  list.items2d[2].text.text = "12.5K";
  list.hasEye = true;
  list.items3d.push_back({qm::ShapeKind::Box, qm::Mat4::FromPlacement({0, 0, 5}, {}, {1, 1, 1}), qm::Color(1, 0, 0)});
  return list;
}

qm::FrameDamage DamageOf(const qm::DrawList& before, const qm::DrawList& now, const qm::WorldBoxesFn& world = {}) {
  auto pixels = [](const qm::DrawItem2D& item) { return qm::ItemPixels(item, item.rect, kPixelView); };
  return qm::FindDamage(before, now, kPixelView.width, kPixelView.height, kViewArea, pixels, world);
}

TEST(FrameDamage, BoxesAroundWhatChangedOrTheWholeFrame) {
  struct Case {
    const char* what;
    std::function<void(qm::DrawList&)> make;
    bool whole;
    std::vector<PixelBox> boxes;
  } cases[] = {
      {"nothing changed", [](qm::DrawList&) {}, false, {}},
      {"a button is tinted: its box", [](qm::DrawList& l) { l.items2d[1].color.g = 0.5f; }, false,
       {{98, 1718, 302, 1822}}},
      {"a text counts up: its box", [](qm::DrawList& l) { l.items2d[2].text.text = "12.6K"; }, false,
       {{698, 1718, 902, 1822}}},
      {"a button moves far: where it was and where it is",
       [](qm::DrawList& l) { l.items2d[1].matrix.m[0][3] = 500; }, false,
       {{98, 1718, 302, 1822}, {598, 1718, 802, 1822}}},
      {"a button moves a little: one box over both places",
       [](qm::DrawList& l) { l.items2d[1].matrix.m[0][3] = 30; }, false, {{98, 1718, 332, 1822}}},
      {"the button and the text change: two boxes 400 pixels apart",
       [](qm::DrawList& l) {
         l.items2d[1].alpha = 0.5f;
         l.items2d[2].alpha = 0.5f;
       },
       false, {{98, 1718, 302, 1822}, {698, 1718, 902, 1822}}},
      {"a mask comes to cut the button: its box",
       [](qm::DrawList& l) {
         l.items2d[1].clipped = true;
         l.items2d[1].clip = {150, 0, 1000, 1920};
       },
       false, {{98, 1718, 302, 1822}}},
      {"a solid moves: where the 3D view shows", [](qm::DrawList& l) { l.items3d[0].world.m[2][3] = 6; }, false,
       {kViewArea}},
      {"the eye turns: where the 3D view shows", [](qm::DrawList& l) { l.eye.fieldOfView = 30; }, false, {kViewArea}},
      {"a picture is added on top: its box", [](qm::DrawList& l) { l.items2d.push_back(Rectangle(0, 0, 10, 10)); },
       false, {{0, 1908, 12, 1920}}},
      {"the button is taken away: where it was", [](qm::DrawList& l) { l.items2d.erase(l.items2d.begin() + 1); },
       false, {{98, 1718, 302, 1822}}},
      {"the 3D view goes: the whole frame", [](qm::DrawList& l) { l.hasEye = false; }, true, {}},
      {"the top bar grows over most of the screen: the whole frame",
       [](qm::DrawList& l) { l.items2d[0].rect = {0, 500, 1080, 1420}; }, true, {}},
  };
  const qm::DrawList shown = DamageScreen();
  for (const Case& c : cases) {
    qm::DrawList next = DamageScreen();
    c.make(next);
    const qm::FrameDamage d = DamageOf(shown, next);
    EXPECT_EQ(d.whole, c.whole) << c.what;
    if (!c.whole) {
      EXPECT_EQ(d.boxes, c.boxes) << c.what;
    }
  }
}

TEST(FrameDamage, TheViewsOwnBoxesAreCutToWhereItShows) {
  qm::DrawList next = DamageScreen();
  next.items3d[0].world.m[0][3] = 1;
  auto finer = [](const qm::DrawList&, const qm::DrawList&, std::vector<PixelBox>* boxes) {
    *boxes = {{500, 100, 600, 300}, {900, 900, 950, 950}};  // the second outside where the view shows
    return true;
  };
  auto anywhere = [](const qm::DrawList&, const qm::DrawList&, std::vector<PixelBox>*) { return false; };
  EXPECT_EQ(DamageOf(DamageScreen(), next, finer).boxes, (std::vector<PixelBox>{{500, 200, 600, 300}}));
  EXPECT_EQ(DamageOf(DamageScreen(), next, anywhere).boxes, std::vector<PixelBox>{kViewArea});
  // A solid that comes or goes: the view's boxes too, not all of it.
  qm::DrawList more = DamageScreen();
  more.items3d.push_back({qm::ShapeKind::Sphere, qm::Mat4::FromPlacement({3, 0, 5}, {}, {1, 1, 1}), qm::Color(0, 1, 0)});
  EXPECT_EQ(DamageOf(DamageScreen(), more, finer).boxes, (std::vector<PixelBox>{{500, 200, 600, 300}}));
  EXPECT_EQ(DamageOf(more, DamageScreen(), finer).boxes, (std::vector<PixelBox>{{500, 200, 600, 300}}));
  // The view's own boxes are not asked for when its solids and eye are as shown.
  qm::DrawList tinted = DamageScreen();
  tinted.items2d[1].color.b = 0.5f;
  EXPECT_EQ(DamageOf(DamageScreen(), tinted, anywhere).boxes, (std::vector<PixelBox>{{98, 1718, 302, 1822}}));
}

TEST(FrameDamage, ItemPixelsFollowTheMatrixAndTheClip) {
  qm::DrawItem2D item = Rectangle(100, 100, 200, 100);
  EXPECT_EQ(qm::ItemPixels(item, item.rect, kPixelView), (PixelBox{98, 1718, 302, 1822}));
  // Half the size, turned half a turn and moved to the middle: the box around the corners.
  item.matrix = qm::Mat4::FromPlacement({540, 960, 0}, qm::Quat::Euler(0, 0, 180), {0.5f, 0.5f, 1});
  EXPECT_EQ(qm::ItemPixels(item, item.rect, kPixelView), (PixelBox{388, 1008, 492, 1062}));
  item.matrix = {};
  // A text laid out past its rectangle is boxed by what it draws over.
  EXPECT_EQ(qm::ItemPixels(item, {50, 100, 300, 100}, kPixelView), (PixelBox{48, 1718, 352, 1822}));
  item.clipped = true;
  item.clip = {0, 150, 1080, 1770};
  EXPECT_EQ(qm::ItemPixels(item, item.rect, kPixelView), (PixelBox{98, 1718, 302, 1770})) << "cut by its mask";
  item.clip = {0, 0, 0, 0};
  EXPECT_TRUE(qm::ItemPixels(item, item.rect, kPixelView).empty()) << "a mask of no size shows nothing";
  item.clipped = false;
  item.rect = {-500, -500, 100, 100};
  EXPECT_TRUE(qm::ItemPixels(item, item.rect, kPixelView).empty()) << "off the canvas";
  item.rect = {std::nanf(""), 0, 10, 10};
  EXPECT_EQ(qm::ItemPixels(item, item.rect, kPixelView), (PixelBox{0, 0, 1080, 1920})) << "not a number: anywhere";
}

std::vector<PixelBox> Sorted(std::vector<PixelBox> boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) {
    return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
  });
  return boxes;
}

TEST(FrameDamage, BoxesThatOverlapOrNearlyTouchBecomeOneAndAtMostTheGivenNumberRemain) {
  std::vector<PixelBox> boxes{{0, 0, 10, 10}, {20, 0, 30, 10}, {500, 500, 510, 510}, {5, 5, 15, 15}};
  qm::MergeBoxes(boxes, 4);
  EXPECT_EQ(Sorted(boxes), (std::vector<PixelBox>{{0, 0, 30, 15}, {500, 500, 510, 510}}));
  // Four boxes far apart, at most three: the pair whose join wastes least becomes one.
  boxes = {{0, 0, 10, 10}, {1000, 0, 1010, 10}, {100, 0, 110, 10}, {1000, 1000, 1010, 1010}};
  qm::MergeBoxes(boxes, 3);
  EXPECT_EQ(Sorted(boxes), (std::vector<PixelBox>{{0, 0, 110, 10}, {1000, 0, 1010, 10}, {1000, 1000, 1010, 1010}}));
  // An empty box is no damage.
  boxes = {{5, 5, 5, 50}};
  qm::MergeBoxes(boxes, 4);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
#endif
