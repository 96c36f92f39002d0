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

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  // Euler angles are returned exactly as they were last set.
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void Translate(Vector3 d, Space space = Space::Self);
  void Rotate(Vector3 euler, Space space = Space::Self);
  void LookAt(Vector3 target, Vector3 up = Vector3::up());

 protected:
  virtual Matrix4x4 localMatrix() const;
  Vector3 localPosition_{};

 private:
  friend class GameObject;
  friend class Engine;
  void Detach();
  void AttachTo(Transform* p, int index);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localEuler_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};

// Interface placement in canvas units of the 1080 x 1920 portrait reference, y up.
// Anchors, pivot, size and anchored position are the stored values; the local position
// follows from them and from the parent's rectangle.
class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;
  // The rectangle in local space, around the pivot.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors spread over the whole parent, no margins.
  void Stretch();
  // Corners in world space: lower left, upper left, upper right, lower right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;

 private:
  Rect parentRect() const;
  Vector2 referencePoint() const;
  float localZ_ = 0;
};

}  // namespace qm
