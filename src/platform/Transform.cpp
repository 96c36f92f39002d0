/*
 * Maintains the object hierarchy and converts between local and world placement. Only local values
 * are stored; world position, rotation and scale are computed through the parents on each call,
 * and the world setters convert back to local ones. A transform without a parent is ordered in the
 * engine's root list instead of a child list, so the ordering methods have two branches.
 * UiTransform replaces the local position with one derived from anchors, pivot and the parent's
 * rectangle, and the shared code reaches it through virtual calls.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Trace.h"
#include "platform/EngineCore.h"
#include "platform/Entity.h"

namespace qm {

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<size_t>(i)];
}

// Walks down one path part at a time and takes the first child with that name, without going back
// to try a later namesake. Empty parts are skipped, so "a//b" equals "a/b", and an empty path
// gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->entity()->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
  if (parent_) {
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
  }
  auto& roots = Engine::Get().RootsOf(entity());
  auto it = std::find(roots.begin(), roots.end(), entity());
  return static_cast<int>(it - roots.begin());
}

// The index counts positions after removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
// Clamping to the shortened list makes any large index mean last.
void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    auto& roots = Engine::Get().RootsOf(entity());
    roots.erase(std::find(roots.begin(), roots.end(), entity()));
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, entity());
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself, which lets SetParent also refuse making an object its
// own parent.
bool Transform::IsChildOf(const Transform* p) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

void Transform::Detach() {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    parent_ = nullptr;
  } else {
    auto& roots = Engine::Get().RootsOf(entity());
    auto it = std::find(roots.begin(), roots.end(), entity());
    // A transform that is not in the root list is left alone.
    if (it != roots.end()) roots.erase(it);
  }
}

// Expects Detach to have run: the root branch does not clear parent_. A negative or too large
// index appends.
void Transform::AttachTo(Transform* p, int index) {
  if (p) {
    parent_ = p;
    auto& list = p->children_;
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
  } else {
    auto& roots = Engine::Get().RootsOf(entity());
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, entity());
  }
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) {
    Trace::LogError("SetParent: an object cannot become a child of its own child");
    return;
  }
  // World values must be read before detaching, since they are computed through the old parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  Detach();
  AttachTo(p, -1);
  Engine::Get().AfterReparent(entity());
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = p ? p->lossyScale() : Vec3::one();
    // Dividing by the new parent's scale keeps the world scale: 3 under a parent of 2 becomes 1.5
    // locally. Where the parent's scale is practically zero, the world value is stored undivided.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
}

void Transform::SetLocalEulerAngles(Vec3 e) {
  // The angles are kept beside the quaternion because converting back can give different numbers
  // for the same turn: 370 degrees stays 370 here.
  localEuler_ = e;
  localRotation_ = Quat::Euler(e);
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q;
  localEuler_ = q.eulerAngles();
}

Mat4 Transform::localMatrix() const { return Mat4::TRS(localPosition(), localRotation_, localScale_); }

Mat4 Transform::localToWorldMatrix() const {
  return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  // Uses the parent's matrix, not its own, because the local position is already expressed in the
  // parent's space.
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent times local, so the parent's inverse has to be applied on the left.
void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

Vec3 Transform::lossyScale() const {
  // Scales are multiplied per axis and rotations between the levels are ignored.
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vec3 d, Space space) {
  // In Self space the offset is rotated but not scaled, so its length is in world units.
  SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vec3 euler, Space space) {
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quat::Euler(euler));
  else
    SetRotation(Quat::Euler(euler) * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) { SetRotation(Quat::LookRotation(target - position(), up)); }

// --- UiTransform ---

Rect UiTransform::parentRect() const {
  // A root is laid out against the whole screen, with the origin at its lower left. Under a plain
  // Transform there is no rectangle to refer to, so a default one is used.
  if (!parent()) return Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  if (auto* pr = dynamic_cast<const UiTransform*>(parent())) return pr->rect();
  return Rect();
}

// The point in the parent's space that anchoredPosition is measured from, placed between the
// anchors by the pivot. In a parent 200 wide centred on its pivot, both x anchors at 1 give -100 +
// 200 * 1 = 100, the right edge.
Vec2 UiTransform::referencePoint() const {
  Rect pr = parentRect();
  Vec2 a = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
  return pr.min() + Vec2::Scale(pr.size(), a);
}

Vec3 UiTransform::localPosition() const {
  Vec2 p = referencePoint() + anchoredPosition;
  return {p.x, p.y, localZ_};
}

void UiTransform::SetLocalPosition(Vec3 p) {
  anchoredPosition = Vec2(p.x, p.y) - referencePoint();
  localZ_ = p.z;
}

Rect UiTransform::rect() const {
  Rect pr = parentRect();
  // A parent 400 wide with x anchors 0.25 and 0.75 gives 200, and a sizeDelta of 20 makes it 220.
  // A centred pivot then puts the left edge at -110.
  Vec2 size = Vec2::Scale(pr.size(), anchorMax - anchorMin) + sizeDelta;
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// Solves rect() for sizeDelta: to be 220 wide over an anchor span of 200, it stores 20. The size
// holds until the parent's size or the anchors change.
void UiTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = parentRect();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void UiTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void UiTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  Mat4 m = localToWorldMatrix();
  out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
  out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
  out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect UiTransform::worldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or negative scale can put any corner at an extreme, so all four are compared. A 100
  // by 50 rectangle turned by 90 degrees has bounds of 50 by 100.
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace qm
