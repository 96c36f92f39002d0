/*
 * Keeps the object tree and derives world placement from it on demand. Setters store local values
 * and mark the subtree stale; a later query runs Refresh, which brings the parent up to date
 * first, then multiplies its matrix with the local one. World rotation and scale are a second,
 * separately delayed step. Interface objects store anchors, size and offset instead of a position,
 * and compute their rectangle from the parent's before the common refresh. An object without a
 * parent is kept in a root list that the engine supplies.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/device/App.h"
#include "platform/io/Trace.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Entity.h"
#include "platform/ui/UI.h"

namespace qm {

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<size_t>(i)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first child with the name is taken for good: if it lacks the rest of the path, a later
    // sibling of the same name is not tried.
    for (Transform* c : cur->children_)
      if (c->entity()->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  // An empty path, or one of slashes only, never leaves this object and gives null.
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::indexInParent() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
  if (parent_) {
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
  }
  auto& roots = entity()->engine().RootsOf(entity());
  auto it = std::find(roots.begin(), roots.end(), entity());
  return static_cast<int>(it - roots.begin());
}

void Transform::SetIndexInParent(int index) {
  MarkLayoutStale(entity());
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so index is the final place: in A B C D, moving A to 2 gives B C
    // A D. World placement doesn't depend on sibling order, so only the layout is marked.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    auto& roots = entity()->engine().RootsOf(entity());
    roots.erase(std::find(roots.begin(), roots.end(), entity()));
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, entity());
  }
}

void Transform::MoveToLast() { SetIndexInParent(1 << 30); }
void Transform::MoveToFirst() { SetIndexInParent(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsBelow(const Transform* p) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

void Transform::Detach() {
  // Runs while the old parent is still linked; AttachTo calls it again once the new one is.
  ResizedTree();
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    parent_ = nullptr;
  } else {
    auto& roots = entity()->engine().RootsOf(entity());
    auto it = std::find(roots.begin(), roots.end(), entity());
    if (it != roots.end()) roots.erase(it);
  }
}

void Transform::AttachTo(Transform* p, int index) {
  if (p) {
    parent_ = p;
    auto& list = p->children_;
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
  } else {
    auto& roots = entity()->engine().RootsOf(entity());
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, entity());
  }
  ResizedTree();
}

namespace {
uint64_t placementEditCount = 0;
}  // namespace

uint64_t Transform::placementEdits() { return placementEditCount; }

// The early return holds only because Refresh updates the parent before clearing this mark, so an
// up-to-date object never sits below a stale one. A Refresh override has to keep that order.
void Transform::Invalidate() {
  if (stale_) return;  // a stale object's subtree is stale already
  stale_ = true;
  ++placementEditCount;
  for (Transform* c : children_) c->Invalidate();
}

void Transform::ResizedTree() {
  Invalidate();
  MarkLayoutStaleTree(this);
}

void Transform::SetParent(Transform* p, bool keepWorld) {
  if (p == parent_) return;
  if (p && p->IsBelow(this)) {
    Trace::LogError("SetParent: an object cannot become a child of its own child");
    return;
  }
  // Read before Detach, because these come from the old parent chain.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 wanted = worldScale();
  Detach();
  AttachTo(p, -1);
  entity()->engine().AfterReparent(entity());
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = p ? p->worldScale() : Vec3::one();
    // A child of world scale 2 under a parent of scale 4 gets 0.5; where the parent's scale is
    // practically zero, the wanted world value is stored undivided.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    SetLocalScale({div(wanted.x, ps.x), div(wanted.y, ps.y), div(wanted.z, ps.z)});
  }
}

void Transform::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  Invalidate();
}

Vec3 Transform::localEulerAngles() const {
  auto wrap = [](float deg) {
    float r = std::fmod(deg, 360.0f);
    return r < 0 ? r + 360.0f : r;
  };
  const Vec3& e = euler();
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

const Vec3& Transform::euler() const {
  if (eulerFromRotation_) {
    localEuler_ = localRotation_.eulerAngles();
    eulerFromRotation_ = false;
  }
  return localEuler_;
}

void Transform::SetLocalEulerAngles(Vec3 e) {
  if (e == euler()) return;  // a pose written again each frame costs nothing
  localEuler_ = e;
  localRotation_ = Quat::Euler(e);
  Invalidate();
}

void Transform::SetLocalRotation(Quat q) {
  // Set before the equality test, so even an unchanged rotation makes the next Euler read convert
  // from the quaternion.
  eulerFromRotation_ = true;
  if (q == localRotation_) return;  // nor does a rotation set again
  localRotation_ = q;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  Invalidate();
}

namespace {
// Four floats in one register; the same sums per lane as written out one by one.
typedef float Lanes __attribute__((vector_size(16)));

Lanes RowOf(const Mat4& m, int i) {
  Lanes r;
  __builtin_memcpy(&r, m.m[i], sizeof r);
  return r;
}

// out = parent * local for placements, whose last row is always 0 0 0 1: the rows above
// it only (out's last row is left as it is). Returns out's translation, taken from the
// rows while they are still in registers (read back from `out`, each would straddle two
// row stores and wait for both).
Vec3 Place(const Mat4& parent, const Mat4& local, Mat4& out) {
  const Lanes l0 = RowOf(local, 0), l1 = RowOf(local, 1), l2 = RowOf(local, 2);
  float moved[3];
  for (int i = 0; i < 3; ++i) {
    const float* p = parent.m[i];
    Lanes row = p[0] * l0 + p[1] * l1 + p[2] * l2;
    // The local matrix's last row, 0 0 0 1, would contribute p[3] to the fourth lane alone.
    row[3] += p[3];
    moved[i] = row[3];
    __builtin_memcpy(out.m[i], &row, sizeof row);
  }
  return {moved[0], moved[1], moved[2]};
}
}  // namespace

void Transform::Refresh() const {
  const WorldCache* up = parent_ ? &parent_->World() : nullptr;
  // Virtual: an interface object computes this from its anchors and the parent's rectangle.
  const Vec3 local = localPosition();
  const Mat4 m = Mat4::FromPlacement(local, localRotation_, localScale_);
  if (up) {
    world_.position = Place(up->matrix, m, world_.matrix);
  } else {
    world_.matrix = m;
    world_.position = local;
  }
  ++worldVersion_;
  stale_ = false;
  // Rotation and scale wait for Turned(), which calls World() first so that this mark is current
  // when tested.
  turnStale_ = true;
}

void Transform::RefreshTurn() const {
  if (parent_) {
    const WorldCache& up = parent_->Turned();
    world_.rotation = up.rotation * localRotation_;
    // Scales multiply per axis, without regard to rotation between parent and child.
    world_.scale = Vec3::Scale(up.scale, localScale_);
  } else {
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  turnStale_ = false;
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->worldToLocal().ApplyToPoint(p) : p);
}

// World rotation is parent * local, so the parent's inverse goes on the left.
void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

void Transform::Translate(Vec3 d, Axes space) {
  SetPosition(position() + (space == Axes::Local ? ToWorldDirection(d) : d));
}

void Transform::Rotate(Vec3 euler, Axes space) {
  // A local turn multiplies on the right, about the object's own axes; a world turn multiplies on
  // the left.
  if (space == Axes::Local)
    SetLocalRotation(localRotation_ * Quat::Euler(euler));
  else
    SetRotation(Quat::Euler(euler) * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) { SetRotation(Quat::Facing(target - position(), up)); }

// --- UiTransform ---

Rect UiTransform::parentRect() const {
  if (!parent()) return Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  if (auto* pr = parent()->entity()->uiTransform()) return pr->rect();
  return Rect();
}

// The stored size adds to the share of the parent between the anchors: parent width 1000, anchors
// 0.25 to 0.75 and size 100 give 600, and with pivot 0.5 the rectangle starts at x = -300.
void UiTransform::Refresh() const {
  Rect pr = parentRect();
  Vec2 size = Vec2::Scale(pr.size(), anchorMax_ - anchorMin_) + size_;
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  Transform::Refresh();
}

void UiTransform::SetAnchorMin(Vec2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  ResizedTree();
}

void UiTransform::SetAnchorMax(Vec2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  ResizedTree();
}

void UiTransform::SetSize(Vec2 v) {
  if (v == size_) return;
  size_ = v;
  ResizedTree();
}

void UiTransform::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  // The pivot moves the rectangle but leaves its size, so no resize of the tree is reported.
  Invalidate();
}

void UiTransform::SetAnchorOffset(Vec2 v) {
  if (v == anchorOffset_) return;
  anchorOffset_ = v;
  Invalidate();
}

// The pivot picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4,
// which in a parent spanning x from -500 to 500 is -100.
Vec2 UiTransform::referencePoint() const {
  Rect pr = parentRect();
  Vec2 a = anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Vec2::Scale(pr.size(), a);
}

Vec3 UiTransform::localPosition() const {
  Vec2 p = referencePoint() + anchorOffset_;
  return {p.x, p.y, localZ_};
}

void UiTransform::SetLocalPosition(Vec3 p) {
  SetAnchorOffset(Vec2(p.x, p.y) - referencePoint());
  if (p.z != localZ_) {
    localZ_ = p.z;
    Invalidate();
  }
}

void UiTransform::SetSizeAlong(Axis axis, float size) {
  // Solves Refresh for the stored size: for 300 units in a parent 1000 wide with anchors 0 and 1,
  // x becomes -700.
  Rect pr = parentRect();
  Vec2 d = size_;
  if (axis == Axis::Horizontal)
    d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  SetSize(d);
}

void UiTransform::Stretch() {
  SetAnchorMin({0, 0});
  SetAnchorMax({1, 1});
  SetSize({0, 0});
  SetAnchorOffset({0, 0});
}

void UiTransform::WorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  Mat4 m = localToWorld();
  out[0] = m.ApplyToPoint({r.xMin(), r.yMin(), 0});
  out[1] = m.ApplyToPoint({r.xMin(), r.yMax(), 0});
  out[2] = m.ApplyToPoint({r.xMax(), r.yMax(), 0});
  out[3] = m.ApplyToPoint({r.xMax(), r.yMin(), 0});
}

Rect UiTransform::worldRect() const {
  Vec3 c[4];
  WorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // All four corners are compared, since under rotation the lower left one need not hold the
  // minimum.
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace qm
