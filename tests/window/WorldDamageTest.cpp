// Where the 3D view must be drawn again: the boxes of the solids that changed, old place and
// new, or the whole view when the eye changed or a solid reaches behind it.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "platform/backend/sdl/DamageBoxes.h"
#include "platform/backend/sdl/WorldDamage.h"

namespace {

using qm::PixelBox;

// A 200 x 100 view through an eye at the origin looking along +z, 90 degrees high: f = 1,
// aspect 2, so a point (x, y, z) lands on column 100 + 50 x / z and row 50 - 50 y / z.
constexpr int kViewW = 200, kViewH = 100;

qm::DrawItem3D DamageSolid(qm::ShapeKind kind, qm::Vec3 at, qm::Vec3 size = {1, 1, 1}) {
  return {kind, qm::Mat4::FromPlacement(at, {}, size), qm::Color(1, 0, 0)};
}

qm::DrawList DamageScene() {
  qm::DrawList list;
  list.hasEye = true;
  list.eye = {qm::Mat4{}, 90, 0.3f, 1000};
  list.items3d = {DamageSolid(qm::ShapeKind::Box, {0, 0, 5}), DamageSolid(qm::ShapeKind::Sphere, {-9, 0, 5}),
                  DamageSolid(qm::ShapeKind::Box, {0, 0, 50})};
  return list;
}

// The cube of side 1 at (0, 0, 5): its near face at z 4.5 reaches 0.5 / 4.5 = 0.111 each way,
// 5.56 pixels: columns 94.44..105.56 and rows 44.44..55.56, outwards to whole pixels and 2 more.
constexpr PixelBox kCubeBox{92, 42, 108, 58};

TEST(WorldDamage, BoxesOfWhatChangedOrTheWholeView) {
  struct Case {
    const char* what;
    std::function<void(qm::DrawList&)> change;
    bool drawnInParts;
    std::vector<PixelBox> boxes;
  } cases[] = {
      {"nothing changed", [](qm::DrawList&) {}, true, {}},
      // At (3, 1, 5): columns 100 + 50 * 2.5 / 5.5 = 122.73 to 100 + 50 * 3.5 / 4.5 = 138.89, rows
      // 50 - 50 * 1.5 / 4.5 = 33.33 to 50 - 50 * 0.5 / 5.5 = 45.45.
      {"the cube moved", [](qm::DrawList& l) { l.items3d[0] = DamageSolid(qm::ShapeKind::Box, {3, 1, 5}); }, true,
       {{120, 31, 141, 48}, kCubeBox}},
      {"the cube is tinted", [](qm::DrawList& l) { l.items3d[0].color = qm::Color(0, 1, 0); }, true, {kCubeBox}},
      // A capsule of height 2 reaches 1 / 4.5 up and down: rows 38.89..61.11.
      {"the cube becomes a capsule", [](qm::DrawList& l) { l.items3d[0].kind = qm::ShapeKind::Capsule; }, true,
       {{92, 36, 108, 64}}},
      // At (2, 1, 5) its box, columns 113.64..127.78 and rows 33.33..45.45 grown to 111..130 and
      // 31..48, lies 3 pixels beside the old one: one box round both.
      {"the cube moved a little", [](qm::DrawList& l) { l.items3d[0] = DamageSolid(qm::ShapeKind::Box, {2, 1, 5}); }, true,
       {{92, 31, 130, 58}}},
      // The sphere's box, x from -9.5 / 4.5 to -8.5 / 5.5: columns -5.56..22.73, cut at the edge.
      {"a solid half out of the view", [](qm::DrawList& l) { l.items3d[1].color.a = 0.5f; }, true, {{0, 42, 25, 58}}},
      {"the cube went behind the eye", [](qm::DrawList& l) { l.items3d[0] = DamageSolid(qm::ShapeKind::Box, {0, 0, -5}); },
       true, {kCubeBox}},
      {"the cube went before the near plane",
       [](qm::DrawList& l) { l.items3d[0] = DamageSolid(qm::ShapeKind::Box, {0, 0, 0.1f}, {0.2f, 0.2f, 0.2f}); }, true,
       {kCubeBox}},
      // From 50 ahead, columns and rows 99.49..100.51, to past the far plane: its old box alone.
      {"a far solid moved past the far plane",
       [](qm::DrawList& l) { l.items3d[2] = DamageSolid(qm::ShapeKind::Box, {0, 0, 1200}); }, true, {{97, 47, 103, 53}}},
      // Lists of other lengths line up on what they share at both ends.
      {"a solid was added at the end", [](qm::DrawList& l) { l.items3d.push_back(l.items3d[0]); }, true, {kCubeBox}},
      {"the last solid went", [](qm::DrawList& l) { l.items3d.pop_back(); }, true, {{97, 47, 103, 53}}},
      {"the first solid went", [](qm::DrawList& l) { l.items3d.erase(l.items3d.begin()); }, true, {kCubeBox}},
      {"a flash came between the others",
       [](qm::DrawList& l) { l.items3d.insert(l.items3d.begin() + 1, DamageSolid(qm::ShapeKind::Box, {3, 1, 5})); }, true,
       {{120, 31, 141, 48}}},
      {"a flash came and the first cube moved",
       [](qm::DrawList& l) {
         l.items3d[0] = DamageSolid(qm::ShapeKind::Box, {3, 1, 5});
         l.items3d.insert(l.items3d.begin() + 1, DamageSolid(qm::ShapeKind::Box, {3, 1, 5}));
       },
       true, {{120, 31, 141, 48}, kCubeBox}},
      {"a solid came behind the eye",
       [](qm::DrawList& l) { l.items3d.insert(l.items3d.begin() + 1, DamageSolid(qm::ShapeKind::Box, {0, 0, 0.5f}, {2, 2, 2})); },
       false, {}},
      {"the eye turned", [](qm::DrawList& l) { l.eye.worldToCamera = qm::Mat4::FromPlacement({}, qm::Quat::Euler(0, 1, 0), {1, 1, 1}); },
       false, {}},
      {"a scope zoomed", [](qm::DrawList& l) { l.eye.fieldOfView = 30; }, false, {}},
      {"the near plane moved", [](qm::DrawList& l) { l.eye.nearClip = 0.5f; }, false, {}},
      {"the 3D view went", [](qm::DrawList& l) { l.hasEye = false; }, false, {}},
      {"the cube reaches behind the eye",
       [](qm::DrawList& l) { l.items3d[0] = DamageSolid(qm::ShapeKind::Box, {0, 0, 0.5f}, {2, 2, 2}); }, false, {}},
      {"the ground reaches behind the eye",
       [](qm::DrawList& l) { l.items3d[2] = DamageSolid(qm::ShapeKind::Plane, {0, -2, 0}, {80, 1, 80}); }, false, {}},
      {"a solid's place is not a number", [](qm::DrawList& l) { l.items3d[2].world.m[0][3] = std::nanf(""); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qm::DrawList now = DamageScene();
    c.change(now);
    std::vector<PixelBox> boxes{{1, 2, 3, 4}};  // whatever was in it goes
    EXPECT_EQ(qm::WorldDamage(DamageScene(), now, kViewW, kViewH, &boxes), c.drawnInParts);
    EXPECT_EQ(boxes, c.boxes);
  }
}

TEST(WorldDamage, WithoutAnEyeNothingOfTheViewIsDrawn) {
  qm::DrawList before = DamageScene(), now = DamageScene();
  before.hasEye = now.hasEye = false;
  now.items3d.clear();
  std::vector<PixelBox> boxes;
  EXPECT_TRUE(qm::WorldDamage(before, now, kViewW, kViewH, &boxes));
  EXPECT_TRUE(boxes.empty());
}

qm::DrawList CubesAt(const std::vector<qm::Vec3>& places) {
  qm::DrawList list;
  list.hasEye = true;
  list.eye = {qm::Mat4{}, 90, 0.3f, 1000};
  for (const qm::Vec3& at : places) list.items3d.push_back(DamageSolid(qm::ShapeKind::Box, at));
  return list;
}

// Each solid tinted on its own: its own box.
std::vector<PixelBox> OwnBoxes(const qm::DrawList& before) {
  std::vector<PixelBox> each;
  for (size_t i = 0; i < before.items3d.size(); ++i) {
    qm::DrawList one = before;
    one.items3d[i].color = qm::Color(0, 0, 1);
    std::vector<PixelBox> own;
    EXPECT_TRUE(qm::WorldDamage(before, one, kViewW, kViewH, &own));
    EXPECT_EQ(own.size(), 1u);
    each.push_back(own.empty() ? PixelBox{} : own[0]);
  }
  return each;
}

qm::DrawList AllTinted(qm::DrawList list) {
  for (qm::DrawItem3D& s : list.items3d) s.color = qm::Color(0, 0, 1);
  return list;
}

// At most eight boxes, no two touching or a few pixels apart, and every solid's own box in one.
void ExpectMergedCover(const qm::DrawList& before) {
  const std::vector<PixelBox> each = OwnBoxes(before);
  std::vector<PixelBox> boxes;
  ASSERT_TRUE(qm::WorldDamage(before, AllTinted(before), kViewW, kViewH, &boxes));
  ASSERT_FALSE(boxes.empty());
  EXPECT_LE(boxes.size(), qm::kDamageMostBoxes);
  for (const PixelBox& b : each) {
    bool held = false;
    for (const PixelBox& m : boxes) held = held || m.Holds(b);
    EXPECT_TRUE(held) << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(qm::NearBoxes(boxes[i], boxes[j])) << i << " and " << j;
}

TEST(WorldDamage, ManyBoxesBecomeAtMostEightApartThatCoverThemAll) {
  {
    SCOPED_TRACE("a grid of cubes 20 pixels apart across and 15 down, 45 boxes of their own");
    std::vector<qm::Vec3> places;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 9; ++col)
        places.push_back({-32 + 8.0f * static_cast<float>(col), -12 + 6.0f * static_cast<float>(row), 20});
    ExpectMergedCover(CubesAt(places));
  }
  // Scattered solids of every size: merged boxes grow into others, which are merged in turn.
  std::mt19937 random(7);
  auto between = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random()) / 4294967296.0f; };
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    qm::DrawList scattered = CubesAt({});
    for (int i = 0; i < 30; ++i) {
      const float z = between(5, 60), size = between(0.1f, 3);
      scattered.items3d.push_back(DamageSolid(qm::ShapeKind::Sphere, {between(-2, 2) * z, between(-1, 1) * z, z},
                                              {size, size, size}));
    }
    ExpectMergedCover(scattered);
  }
}

TEST(WorldDamage, NineBoxesJoinThePairThatWastesLeast) {
  // Eight cubes far apart round the view and one 15 pixels right of the middle one (a gap of
  // about 8 pixels between their boxes): those two become one, the others stay as they are.
  const qm::DrawList before = CubesAt({{-32, -12, 20}, {0, -12, 20}, {32, -12, 20}, {-32, 0, 20}, {0, 0, 20},
                                     {6, 0, 20}, {32, 0, 20}, {-32, 12, 20}, {0, 12, 20}});
  const std::vector<PixelBox> each = OwnBoxes(before);
  ASSERT_GT(each[5].x0 - each[4].x1, qm::kDamageNear);
  std::vector<PixelBox> expected = {each[0], each[1], each[2], each[3],
                                    {each[4].x0, each[4].y0, each[5].x1, each[4].y1}, each[6], each[7], each[8]};
  std::vector<PixelBox> boxes;
  ASSERT_TRUE(qm::WorldDamage(before, AllTinted(before), kViewW, kViewH, &boxes));
  std::sort(expected.begin(), expected.end(), [](const PixelBox& a, const PixelBox& b) {
    return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
  });
  EXPECT_EQ(boxes, expected);
}

}  // namespace
#endif
