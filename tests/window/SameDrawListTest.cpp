// Whether a frame draws what the window shows already: any change of what is drawn makes it
// new, and only that.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/backend/sdl/SameDrawList.h"

namespace {

// Builds an equal list afresh on each call, so a test can change its own copy. The order matters
// to the changes below: items2d[0] is the picture, items2d[1] the text.
qm::DrawList Screen() {
  qm::DrawList list;
  qm::DrawItem2D image;
  image.rect = {0, 0, 100, 50};
  image.image.sprite.name = "UI/btn_buy_green";
  qm::DrawItem2D text;
  text.kind = qm::DrawItem2D::Kind::Text;
  text.rect = {0, 0, 200, 40};
  text.text.text = "20.01K";
  list.items2d = {image, text};
  // Solids count only while there is an eye, so without this the changes to the solid would go
  // unseen.
  list.hasEye = true;
  list.items3d.push_back({qm::ShapeKind::Box, qm::Mat4::FromPlacement({0, 0, 5}, {}, {1, 1, 1}), qm::Color(1, 0, 0)});
  return list;
}

TEST(SameDrawList, AnyChangeOfWhatIsDrawnMakesANewFrame) {
  const qm::DrawList shown = Screen();
  EXPECT_TRUE(qm::SameDrawList(Screen(), shown));
  // Each row makes its change to a fresh screen, so a field left out of the comparison fails on
  // its own row, named by what.
  struct Change {
    const char* what;
    std::function<void(qm::DrawList&)> make;
  } changes[] = {
      {"an item moves", [](qm::DrawList& l) { l.items2d[0].matrix.m[0][3] = 0.5f; }},
      {"its rectangle grows", [](qm::DrawList& l) { l.items2d[0].rect.width = 101; }},
      {"its scale", [](qm::DrawList& l) { l.items2d[0].scale.x = 1.1f; }},
      {"its tint", [](qm::DrawList& l) { l.items2d[0].color.g = 0.5f; }},
      {"it fades", [](qm::DrawList& l) { l.items2d[0].alpha = 0.99f; }},
      {"a mask cuts it", [](qm::DrawList& l) { l.items2d[0].clipped = true; }},
      {"another picture", [](qm::DrawList& l) { l.items2d[0].image.sprite.name = "UI/btn_buy_grey"; }},
      {"the picture's own size", [](qm::DrawList& l) { l.items2d[0].image.sprite.size.x = 50; }},
      {"a bar fills", [](qm::DrawList& l) { l.items2d[0].image.fillAmount = 0.5f; }},
      {"a text counts up", [](qm::DrawList& l) { l.items2d[1].text.text = "20.02K"; }},
      {"a text turns bold", [](qm::DrawList& l) { l.items2d[1].text.fontStyle = qm::FontStyle::Bold; }},
      {"an item is added", [](qm::DrawList& l) { l.items2d.push_back(l.items2d[0]); }},
      {"two items swap places in the order", [](qm::DrawList& l) { std::swap(l.items2d[0], l.items2d[1]); }},
      {"the eye turns", [](qm::DrawList& l) { l.eye.worldToCamera.m[0][1] = 0.1f; }},
      {"a scope zooms", [](qm::DrawList& l) { l.eye.fieldOfView = 30; }},
      {"the 3D view goes", [](qm::DrawList& l) { l.hasEye = false; }},
      {"a solid moves", [](qm::DrawList& l) { l.items3d[0].world.m[2][3] = 6; }},
      {"a solid is tinted", [](qm::DrawList& l) { l.items3d[0].color.a = 0.5f; }},
      {"a solid goes", [](qm::DrawList& l) { l.items3d.clear(); }},
      {"a value that is not a number", [](qm::DrawList& l) { l.items2d[0].alpha = std::nanf(""); }},
  };
  for (const Change& c : changes) {
    qm::DrawList next = Screen();
    c.make(next);
    EXPECT_FALSE(qm::SameDrawList(next, shown)) << c.what;
    // Asked both ways round because the lists may differ in length: a comparison that walks only
    // the first list would miss an added item one way.
    EXPECT_FALSE(qm::SameDrawList(shown, next)) << c.what;
  }
  // A value that is not a number is never taken for the same, even against itself.
  qm::DrawList odd = Screen();
  odd.items2d[0].alpha = std::nanf("");
  // Both arguments are the same object, so neither a shortcut on equal addresses nor a byte
  // comparison will do; the value has to be compared as a float.
  EXPECT_FALSE(qm::SameDrawList(odd, odd));
}

TEST(SameDrawList, WhatIsNotDrawnDoesNotCount) {
  const qm::DrawList shown = Screen();
  qm::DrawList next = Screen();
  next.items2d[0].object = 99;             // the object's id is for tools
  next.items2d[0].clip = {1, 2, 3, 4};     // no mask cuts it
  next.items2d[1].image.sprite.name = "x";  // a text has no picture
  EXPECT_TRUE(qm::SameDrawList(next, shown));
  // Taking the eye from one list alone makes a new frame, as in the test above, so the other list
  // loses it too.
  next.hasEye = false;
  qm::DrawList without = shown;
  without.hasEye = false;
  without.items3d.clear();  // solids nobody sees
  // next still holds its solid while the other list has none; with no eye in either, the two count
  // as the same.
  EXPECT_TRUE(qm::SameDrawList(next, without));
}

}  // namespace
#endif
