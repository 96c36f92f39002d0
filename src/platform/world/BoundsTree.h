// A bounding-volume tree over axis-aligned boxes, for queries that would otherwise scan
// every box: the segments of rays and the boxes around overlap tests. Items are the
// indices of the box list it is built from; empty boxes stay out of the tree.
//
// Built once for a set of items, then refitted when boxes move: refitting keeps the tree's
// shape, and a refit that leaves the tree much looser than it was built rebuilds it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace qm {

// An axis-aligned box; empty when `min` exceeds `max` on an axis.
struct Box3 {
  Vec3 min{1, 1, 1};
  Vec3 max{0, 0, 0};

  [[nodiscard]] bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  // True when the boxes share a point (faces touching count).
  [[nodiscard]] bool Touches(const Box3& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  // The box around a point and a distance on every side.
  [[nodiscard]] static Box3 Around(Vec3 center, float reach) {
    Vec3 r{reach, reach, reach};
    return {center - r, center + r};
  }
};

// A ray prepared for box tests: origin, unit direction, and the direction's inverses.
struct RaySegment {
  Vec3 origin;
  Vec3 direction;
  Vec3 inverse;      // 1 / direction per axis (infinite on an axis the ray runs along)
  bool flat[3]{};    // the ray runs parallel to this axis's faces

  RaySegment(Vec3 origin, Vec3 direction);
  // Distance at which the ray enters the box (0 when it starts inside), or negative when
  // it misses the box within `reach`.
  [[nodiscard]] float Enters(const Box3& box, float reach) const;
};

class BoundsTree {
 public:
  /* BUILDING */

  // Builds the tree over every non-empty box; item i is boxes[i].
  void Build(const std::vector<Box3>& boxes);
  // Takes the boxes' new extents, keeping the tree's shape; which boxes are empty must not
  // have changed since the build. Rebuilds when the refitted tree grew much looser.
  void Refit(const std::vector<Box3>& boxes);
  [[nodiscard]] bool empty() const { return nodes_.empty(); }

  /* QUERIES */

  // Calls visit(item, enterDistance) for each item whose box the ray meets within
  // `reach`, nearer branches first (the order within a branch is not set). visit returns the reach from then on (a nearer hit
  // shortens it); branches entered beyond the reach are skipped.
  template <class F>
  void VisitRay(const RaySegment& ray, float reach, F&& visit) const;
  // Calls visit(item) for each item whose box touches `box`, in no set order.
  template <class F>
  void VisitTouching(const Box3& box, F&& visit) const;

 private:
  struct Node {
    Box3 box;
    int32_t first = 0;  // leaf: first of items_; inner: index of the left child (right follows it)
    int32_t count = 0;  // leaf: number of items; inner: 0
  };
  void Split(int32_t node, int32_t begin, int32_t end, const std::vector<Box3>& boxes);
  [[nodiscard]] float Looseness() const;

  std::vector<Node> nodes_;  // root first
  std::vector<int32_t> items_;     // leaf by leaf
  std::vector<Box3> itemBoxes_;    // the box of each of items_
  float builtLooseness_ = 0;  // Looseness() right after the last build
};

template <class F>
void BoundsTree::VisitRay(const RaySegment& ray, float reach, F&& visit) const {
  if (nodes_.empty()) return;
  struct Pending {
    int32_t node;
    float enter;
  };
  Pending stack[64];
  int top = 0;
  float rootEnter = ray.Enters(nodes_[0].box, reach);
  if (rootEnter < 0) return;
  stack[top++] = {0, rootEnter};
  while (top > 0) {
    Pending p = stack[--top];
    if (p.enter > reach) continue;
    const Node& n = nodes_[static_cast<size_t>(p.node)];
    if (n.count > 0) {
      for (int32_t i = n.first; i < n.first + n.count; ++i) {
        float enter = ray.Enters(itemBoxes_[static_cast<size_t>(i)], reach);
        if (enter >= 0) reach = visit(items_[static_cast<size_t>(i)], enter);
      }
      continue;
    }
    int32_t left = n.first, right = n.first + 1;
    float le = ray.Enters(nodes_[static_cast<size_t>(left)].box, reach);
    float re = ray.Enters(nodes_[static_cast<size_t>(right)].box, reach);
    // Nearer child on top so it is searched first.
    if (le >= 0 && re >= 0) {
      if (le <= re) {
        stack[top++] = {right, re};
        stack[top++] = {left, le};
      } else {
        stack[top++] = {left, le};
        stack[top++] = {right, re};
      }
    } else if (le >= 0) {
      stack[top++] = {left, le};
    } else if (re >= 0) {
      stack[top++] = {right, re};
    }
  }
}

template <class F>
void BoundsTree::VisitTouching(const Box3& box, F&& visit) const {
  if (nodes_.empty()) return;
  int32_t stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes_[static_cast<size_t>(stack[--top])];
    if (!n.box.Touches(box)) continue;
    if (n.count > 0) {
      for (int32_t i = n.first; i < n.first + n.count; ++i)
        if (itemBoxes_[static_cast<size_t>(i)].Touches(box)) visit(items_[static_cast<size_t>(i)]);
      continue;
    }
    stack[top++] = n.first + 1;
    stack[top++] = n.first;
  }
}

}  // namespace qm
