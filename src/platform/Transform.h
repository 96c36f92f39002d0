// Placement in the hierarchy: parent, ordered children, local and world placement.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace qm {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Keeps the world placement when `worldPositionStays`, else the local values.
  void SetParent(Transform* p, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Child by name or by path ("a/b/c") below this one; inactive children included.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* root();
  bool IsChildOf(const Transform* p) const;

  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  // Euler angles are returned exactly as they were last set.
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 lossyScale() const;

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void Translate(Vec3 d, Space space = Space::Self);
  void Rotate(Vec3 euler, Space space = Space::Self);
  void LookAt(Vec3 target, Vec3 up = Vec3::up());

 protected:
  virtual Mat4 localMatrix() const;
  Vec3 localPosition_{};

 private:
  friend class Entity;
  friend class Engine;
  void Detach();
  void AttachTo(Transform* p, int index);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localEuler_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

// Interface placement in canvas units of the 1080 x 1920 portrait reference, y up.
// Anchors, pivot, size and anchored position are the stored values; the local position
// follows from them and from the parent's rectangle.
class UiTransform final : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{};

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 p) override;
  // The rectangle in local space, around the pivot.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors spread over the whole parent, no margins.
  void Stretch();
  // Corners in world space: lower left, upper left, upper right, lower right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;

 private:
  Rect parentRect() const;
  Vec2 referencePoint() const;
  float localZ_ = 0;
};

}  // namespace qm
