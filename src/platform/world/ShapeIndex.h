// Every live collider with its world box, kept once per frame, and a tree over the boxes
// for the collision queries. A box is taken straight from the collider's placement and
// its own values whenever either changes; the exact world shape is made only when a query
// comes near it (ShapeCache). Used by the collision queries only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/BoundsTree.h"
#include "platform/world/WorldShape.h"

namespace qm {

class ShapeIndex {
 public:
  // The one index over the colliders of the loaded scenes.
  static ShapeIndex& Get();

  // Brings the boxes and the tree up to date with every change since the last query.
  void Refresh();

  [[nodiscard]] Collider* collider(int32_t i) const { return colliders_[static_cast<size_t>(i)]; }
  // Colliders without a box: ground, shapes reaching to infinity, and shapes scaled to
  // zero. The queries test them one by one.
  [[nodiscard]] const std::vector<int32_t>& unbounded() const { return unbounded_; }
  [[nodiscard]] const BoundsTree& tree() const { return tree_; }

 private:
  void Regroup();

  // Parallel lists in creation order, so an index ranks colliders as they were made.
  std::vector<Collider*> colliders_;
  std::vector<const Transform*> transforms_;  // a collider keeps its transform for life
  std::vector<uint64_t> placedAt_;   // the transform's world version the box was taken at
  std::vector<ShapeValues> values_;  // the collider's own values the box was taken from
  std::vector<Box3> boxes_;
  std::vector<int32_t> unbounded_;
  BoundsTree tree_;
  uint64_t madeAtMembers_ = ~0ull, madeAtPlacement_ = ~0ull, madeAtShape_ = ~0ull;
  int64_t madeInFrame_ = -1;
};

}  // namespace qm
