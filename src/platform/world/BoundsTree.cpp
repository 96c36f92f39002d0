#include "platform/world/BoundsTree.h"

#include <algorithm>

namespace qm {

namespace {
constexpr int32_t kLeafSize = 4;
// A refit tree this much looser than it was built is rebuilt.
constexpr float kRebuildLooseness = 2.0f;

float At(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The box around two boxes that are both not empty.
Box3 Span(const Box3& a, const Box3& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

Box3 Union(const Box3& a, const Box3& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Span(a, b);
}

float Area(const Box3& b) {
  if (b.empty()) return 0;
  Vec3 d = b.max - b.min;
  return d.x * d.y + d.y * d.z + d.z * d.x;
}
}  // namespace

RaySegment::RaySegment(Vec3 o, Vec3 d) : origin(o), direction(d) {
  const float dir[3] = {d.x, d.y, d.z};
  float inv[3];
  for (int a = 0; a < 3; ++a) {
    flat[a] = dir[a] == 0;
    inv[a] = flat[a] ? 0 : 1 / dir[a];
  }
  inverse = {inv[0], inv[1], inv[2]};
}

float RaySegment::Enters(const Box3& box, float reach) const {
  float near = 0, far = reach;
  for (int a = 0; a < 3; ++a) {
    float o = At(origin, a), lo = At(box.min, a), hi = At(box.max, a);
    if (flat[a]) {
      if (o < lo || o > hi) return -1;
      continue;
    }
    float inv = At(inverse, a);
    float t1 = (lo - o) * inv, t2 = (hi - o) * inv;
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return -1;
  }
  return near;
}

void BoundsTree::Build(const std::vector<Box3>& boxes) {
  nodes_.clear();
  items_.clear();
  itemBoxes_.clear();
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i].empty()) items_.push_back(static_cast<int32_t>(i));
  builtLooseness_ = 0;
  if (items_.empty()) return;
  nodes_.reserve(items_.size());
  nodes_.emplace_back();
  Split(0, 0, static_cast<int32_t>(items_.size()), boxes);
  itemBoxes_.reserve(items_.size());
  for (int32_t item : items_) itemBoxes_.push_back(boxes[static_cast<size_t>(item)]);
  builtLooseness_ = Looseness();
}

// Fills `node` with items_[begin, end): a leaf, or two halves split at the median centre
// along the axis the centres spread most.
void BoundsTree::Split(int32_t node, int32_t begin, int32_t end, const std::vector<Box3>& boxes) {
  auto boxOf = [&](int32_t item) -> const Box3& { return boxes[static_cast<size_t>(item)]; };
  Box3 box, centres;
  for (int32_t i = begin; i < end; ++i) {
    const Box3& b = boxOf(items_[static_cast<size_t>(i)]);
    box = Union(box, b);
    Vec3 c = (b.min + b.max) * 0.5f;
    centres = Union(centres, {c, c});
  }
  if (end - begin <= kLeafSize) {
    nodes_[static_cast<size_t>(node)] = {box, begin, end - begin};
    return;
  }
  Vec3 spread = centres.max - centres.min;
  int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  int32_t mid = begin + (end - begin) / 2;
  std::nth_element(items_.begin() + begin, items_.begin() + mid, items_.begin() + end, [&](int32_t a, int32_t b) {
    float ca = At(boxOf(a).min, axis) + At(boxOf(a).max, axis), cb = At(boxOf(b).min, axis) + At(boxOf(b).max, axis);
    return ca < cb || (ca == cb && a < b);
  });
  // Both children made before either subtree, so every node comes after its parent.
  const int32_t left = static_cast<int32_t>(nodes_.size());
  nodes_.emplace_back();
  nodes_.emplace_back();
  nodes_[static_cast<size_t>(node)] = {box, left, 0};
  Split(left, begin, mid, boxes);
  Split(left + 1, mid, end, boxes);
}

void BoundsTree::Refit(const std::vector<Box3>& boxes) {
  for (size_t i = 0; i < items_.size(); ++i) itemBoxes_[i] = boxes[static_cast<size_t>(items_[i])];
  // Children come after their parents, so one pass from the back sees them first. Items
  // are never empty (Build leaves the empty ones out), and neither is any node.
  float looseness = 0;
  for (size_t n = nodes_.size(); n-- > 0;) {
    Node& node = nodes_[n];
    if (node.count > 0) {
      const Box3* item = &itemBoxes_[static_cast<size_t>(node.first)];
      Box3 box = item[0];
      for (int32_t i = 1; i < node.count; ++i) box = Span(box, item[i]);
      node.box = box;
    } else {
      node.box = Span(nodes_[static_cast<size_t>(node.first)].box, nodes_[static_cast<size_t>(node.first) + 1].box);
      looseness += Area(node.box);
    }
  }
  if (looseness > builtLooseness_ * kRebuildLooseness) Build(boxes);
}

// The summed surface of the inner boxes: what a query through the tree roughly costs.
float BoundsTree::Looseness() const {
  float sum = 0;
  for (const Node& n : nodes_)
    if (n.count == 0) sum += Area(n.box);
  return sum;
}

}  // namespace qm
