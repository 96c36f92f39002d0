/*
 * Checks a tree of bounding boxes against plain loops over the same boxes. Seeded generators
 * scatter the boxes, the tree is built over them, and ray and box queries must return the same
 * item indices as the scans. The generator is passed by reference through the helpers, so each
 * draw shifts the later ones and the order of calls decides the data. Further tests move boxes and
 * refit, shrink the reach during a visit, and pin the ray entry distances that both sides rely on.
 */
#include "platform/world/BoundsTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using qm::Box3;
using qm::BoundsTree;
using qm::RaySegment;
using qm::Vec3;

// Boxes scattered over a 100-unit cube, a few of them empty.
std::vector<Box3> Scatter(std::mt19937& rng, int count) {
  std::uniform_real_distribution<float> at(-50, 50), size(0.1f, 4);
  std::vector<Box3> boxes;
  for (int i = 0; i < count; ++i) {
    Vec3 lo{at(rng), at(rng), at(rng)};
    // Items 5, 22, 39 and so on stay default boxes, which count as empty; with 37 boxes that is
    // two of them, with 5 or fewer none. They keep their index, so the tree must skip them without
    // renumbering the rest.
    boxes.push_back(i % 17 == 5 ? Box3{} : Box3{lo, lo + Vec3{size(rng), size(rng), size(rng)}});
  }
  return boxes;
}

BoundsTree TreeOver(const std::vector<Box3>& boxes) {
  BoundsTree tree;
  tree.Build(boxes);
  return tree;
}

Vec3 Direction(std::mt19937& rng) {
  std::uniform_real_distribution<float> d(-1, 1);
  Vec3 v{d(rng), d(rng), d(rng)};
  return v.normalized();
}

std::vector<int32_t> ByRay(const BoundsTree& tree, const RaySegment& ray, float reach) {
  std::vector<int32_t> out;
  // Returning the reach unchanged keeps the visit from narrowing, so it reports every box within
  // reach and not just the nearest. The visiting order is the tree's own, hence the sort before
  // comparing.
  tree.VisitRay(ray, reach, [&](int32_t item, float) {
    out.push_back(item);
    return reach;
  });
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int32_t> ByRayScan(const std::vector<Box3>& boxes, const RaySegment& ray, float reach) {
  std::vector<int32_t> out;
  // A negative entry distance is a miss, while 0 means the ray starts inside the box and counts as
  // a hit. Walking by index leaves the list already sorted.
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].empty() && ray.Enters(boxes[i], reach) >= 0) out.push_back(static_cast<int32_t>(i));
  return out;
}

std::vector<int32_t> ByBox(const BoundsTree& tree, const Box3& box) {
  std::vector<int32_t> out;
  tree.VisitTouching(box, [&](int32_t item) { out.push_back(item); });
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int32_t> ByBoxScan(const std::vector<Box3>& boxes, const Box3& box) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].empty() && boxes[i].Touches(box)) out.push_back(static_cast<int32_t>(i));
  return out;
}

// Rays from inside and outside the field, some along an axis, with and without a reach,
// and boxes around points, must find what a scan of every box finds.
void ExpectSameAsScan(const BoundsTree& tree, const std::vector<Box3>& boxes, std::mt19937& rng) {
  std::uniform_real_distribution<float> at(-70, 70), reach(1, 80);
  const Vec3 axes[] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
  for (int i = 0; i < 200; ++i) {
    Vec3 origin{at(rng), at(rng), at(rng)};
    // Rays 0, 1 and 2 of each ten run along an axis, where two direction components are zero; the
    // others point anywhere. Odd rays get a finite reach, so ray 11 runs along -y with a limit.
    Vec3 dir = i % 10 < 3 ? axes[i % 10] : Direction(rng);
    float r = i % 2 ? reach(rng) : std::numeric_limits<float>::infinity();
    RaySegment ray(origin, dir);
    ASSERT_EQ(ByRay(tree, ray, r), ByRayScan(boxes, ray, r)) << "ray " << i;
    Box3 around = Box3::Around(origin, reach(rng) / 4);
    ASSERT_EQ(ByBox(tree, around), ByBoxScan(boxes, around)) << "box " << i;
  }
}

TEST(BoundsTreeTest, QueriesFindWhatAScanOfEveryBoxFinds) {
  std::mt19937 rng(7);
  for (int count : {0, 1, 3, 4, 5, 37, 400}) {
    SCOPED_TRACE(count);
    std::vector<Box3> boxes = Scatter(rng, count);
    BoundsTree tree = TreeOver(boxes);
    // Coordinates stay between -50 and 54, so this huge box touches every box that is not empty.
    // With a count of 0 the scan finds nothing and the tree must call itself empty.
    EXPECT_EQ(tree.empty(), ByBoxScan(boxes, Box3::Around({}, 1000)).empty());
    ExpectSameAsScan(tree, boxes, rng);
  }
}

TEST(BoundsTreeTest, RefitFollowsMovedBoxesNearAndFar) {
  std::mt19937 rng(11);
  std::vector<Box3> boxes = Scatter(rng, 300);
  BoundsTree tree = TreeOver(boxes);
  std::uniform_real_distribution<float> nudge(-1, 1), jump(-400, 400);
  // Small steps keep the tree's shape; jumps loosen it until it rebuilds itself.
  for (bool far : {false, true}) {
    SCOPED_TRACE(far ? "jumps" : "steps");
    for (int round = 0; round < 5; ++round) {
      for (size_t i = 0; i < boxes.size(); ++i) {
        // Every third box stays put, so moved and unmoved boxes mix in one tree. Empty boxes are
        // left alone, since shifting their corners would have no meaning.
        if (boxes[i].empty() || i % 3 == 0) continue;
        Vec3 d = far ? Vec3{jump(rng), jump(rng), jump(rng)} : Vec3{nudge(rng), nudge(rng), nudge(rng)};
        boxes[i] = {boxes[i].min + d, boxes[i].max + d};
      }
      // The list keeps its length and order, so an index still names the same box after the refit.
      // Moves add up over the rounds, and the jumps start from where the small steps ended.
      tree.Refit(boxes);
      ExpectSameAsScan(tree, boxes, rng);
    }
  }
}

TEST(BoundsTreeTest, ShortenedReachStillMeetsTheNearestBox) {
  // Visiting with the reach cut to each box entered must end at the nearest box.
  std::mt19937 rng(3);
  std::vector<Box3> boxes = Scatter(rng, 500);
  BoundsTree tree = TreeOver(boxes);
  std::uniform_real_distribution<float> at(-60, 60);
  for (int i = 0; i < 300; ++i) {
    RaySegment ray({at(rng), at(rng), at(rng)}, Direction(rng));
    float nearest = std::numeric_limits<float>::infinity();
    // The scan passes its best distance so far as the reach, the same narrowing that the tree
    // visit below gets through its callback's return value.
    for (const Box3& b : boxes)
      if (!b.empty())
        if (float t = ray.Enters(b, nearest); t >= 0) nearest = std::min(nearest, t);
    float found = std::numeric_limits<float>::infinity();
    tree.VisitRay(ray, found, [&](int32_t, float enter) {
      found = std::min(found, enter);
      return found;
    });
    // Exact equality holds only if the tree hands its callback the very distance that the scan
    // computes. A ray that meets nothing leaves both at infinity, which also compares equal.
    ASSERT_EQ(found, nearest) << "ray " << i;
  }
}

TEST(BoundsTreeTest, RayEntryDistances) {
  const Box3 unit{{-1, -1, -1}, {1, 1, 1}};
  struct Case {
    const char* what;
    Vec3 origin, direction;
    float reach, enter;  // enter < 0: misses
  };
  const float endless = std::numeric_limits<float>::infinity();
  // The box spans -1 to 1, so a ray from z = -5 enters after 4 units; a reach of exactly 4 still
  // hits and 3.9 misses. The diagonal ray meets the edge at (-1, -1), 4 units away on both axes,
  // hence 4 times the root of 2.
  const Case cases[] = {
      {"straight in", {0, 0, -5}, {0, 0, 1}, endless, 4},
      {"starts inside", {0.5f, 0, 0}, {0, 0, 1}, endless, 0},
      {"points away", {0, 0, -5}, {0, 0, -1}, endless, -1},
      {"short of it", {0, 0, -5}, {0, 0, 1}, 3.9f, -1},
      {"reach ends on its face", {0, 0, -5}, {0, 0, 1}, 4, 4},
      {"along a face, on it", {1, 0, -5}, {0, 0, 1}, endless, 4},
      {"along a face, beside it", {1.01f, 0, -5}, {0, 0, 1}, endless, -1},
      {"through an edge", {-5, -5, 0}, Vec3{1, 1, 0}.normalized(), endless, 4 * std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float t = RaySegment(c.origin, c.direction).Enters(unit, c.reach);
    if (c.enter < 0)
      EXPECT_LT(t, 0);
    else
      EXPECT_NEAR(t, c.enter, 1e-4f);
  }
}

}  // namespace
