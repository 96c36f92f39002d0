#include "platform/Transform.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/EngineCore.h"
#include "platform/GameObject.h"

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
    for (Transform* c : cur->children_)
      if (c->gameObject()->name == part) {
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
  auto& roots = Engine::Get().RootsOf(gameObject());
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    auto& roots = Engine::Get().RootsOf(gameObject());
    roots.erase(std::find(roots.begin(), roots.end(), gameObject()));
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, gameObject());
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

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
    auto& roots = Engine::Get().RootsOf(gameObject());
    auto it = std::find(roots.begin(), roots.end(), gameObject());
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
    auto& roots = Engine::Get().RootsOf(gameObject());
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, gameObject());
  }
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) {
    Debug::LogError("SetParent: an object cannot become a child of its own child");
    return;
  }
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Detach();
  AttachTo(p, -1);
  Engine::Get().AfterReparent(gameObject());
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
}

void Transform::SetLocalEulerAngles(Vector3 e) {
  localEuler_ = e;
  localRotation_ = Quaternion::Euler(e);
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  localEuler_ = q.eulerAngles();
}

Matrix4x4 Transform::localMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation_, localScale_); }

Matrix4x4 Transform::localToWorldMatrix() const {
  return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 d, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 euler, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::Euler(euler));
  else
    SetRotation(Quaternion::Euler(euler) * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - position(), up)); }

// --- RectTransform ---

Rect RectTransform::parentRect() const {
  if (!parent()) return Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  if (auto* pr = dynamic_cast<const RectTransform*>(parent())) return pr->rect();
  return Rect();
}

Vector2 RectTransform::referencePoint() const {
  Rect pr = parentRect();
  Vector2 a = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
  return pr.min() + Vector2::Scale(pr.size(), a);
}

Vector3 RectTransform::localPosition() const {
  Vector2 p = referencePoint() + anchoredPosition;
  return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  anchoredPosition = Vector2(p.x, p.y) - referencePoint();
  localZ_ = p.z;
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  Vector2 size = Vector2::Scale(pr.size(), anchorMax - anchorMin) + sizeDelta;
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = parentRect();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Matrix4x4 m = localToWorldMatrix();
  out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
  out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
  out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace qm
