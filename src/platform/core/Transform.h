// Placement in the hierarchy: parent, ordered children, local and world placement.
// World placement is cached: a change to an object's local values or parent marks it and
// its subtree stale, and the next world query recomputes only the stale chain.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace qm {

enum class Axes { World, Local };

class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Keeps the world placement when `keepWorld`, else the local values.
  void SetParent(Transform* p, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Child by name or by path ("a/b/c") below this one; inactive children included.
  Transform* Find(std::string_view path) const;
  int indexInParent() const;
  void SetIndexInParent(int index);
  void MoveToLast();
  void MoveToFirst();
  Transform* root();
  bool IsBelow(const Transform* p) const;

  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p);
  // Euler angles as they were last set, each read back in 0..360 (set -10, read 350), not
  // re-derived from the rotation. Positive x pitches the forward axis down.
  Vec3 localEulerAngles() const;
  // The Euler angles exactly as last set (a rotation tween starts from them).
  Vec3 localEulerAsSet() const { return euler(); }
  void SetLocalEulerAngles(Vec3 e);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const { return World().position; }
  void SetPosition(Vec3 p);
  Quat rotation() const { return Turned().rotation; }
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 worldScale() const { return Turned().scale; }

  const Mat4& localToWorld() const { return World().matrix; }
  // Rises each time the world placement is recomputed; caches of world-space data (collider
  // shapes) compare it to know they still hold.
  uint64_t worldVersion() const {
    World();
    return worldVersion_;
  }
  // Rises whenever any object's placement goes stale (one count per change).
  static uint64_t placementEdits();
  Mat4 worldToLocal() const { return localToWorld().inverse(); }
  Vec3 ToWorldPoint(Vec3 p) const { return localToWorld().ApplyToPoint(p); }
  Vec3 ToLocalPoint(Vec3 p) const { return worldToLocal().ApplyToPoint(p); }
  Vec3 ToWorldDirection(Vec3 d) const { return rotation() * d; }
  Vec3 ToLocalDirection(Vec3 d) const { return rotation().inverse() * d; }
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void Translate(Vec3 d, Axes space = Axes::Local);
  void Rotate(Vec3 euler, Axes space = Axes::Local);
  void LookAt(Vec3 target, Vec3 up = Vec3::up());

 protected:
  // The cached world placement, recomputed (with the stale part of the parent chain) when
  // stale. The world rotation and scale follow only when asked for: most placements that
  // are refreshed (posed bones) are only read as matrices.
  struct WorldCache {
    Mat4 matrix;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
  };
  const WorldCache& World() const {
    if (stale_) Refresh();
    return world_;
  }
  virtual void Refresh() const;
  const WorldCache& Turned() const {
    World();
    if (turnStale_) RefreshTurn();
    return world_;
  }
  void RefreshTurn() const;
  // Marks this object and its subtree stale after a change of local values or parent.
  void Invalidate();
  // After a change that may resize the rectangles of this subtree (parent, anchors, size).
  void ResizedTree();

  Vec3 localPosition_{};
  mutable bool stale_ = true;
  mutable bool turnStale_ = true;  // world_.rotation and world_.scale are still to be made

 private:
  // Beside the stale mark, so a check of both reads one cache line.
  mutable uint64_t worldVersion_ = 0;
  friend class Entity;
  friend class Engine;
  void Detach();
  void AttachTo(Transform* p, int index);

  // The Euler angles, read back from the rotation when it was last set as a quaternion
  // (posing code that sets rotations never pays for the conversion).
  const Vec3& euler() const;

  // What a refresh reads and writes, together.
  mutable WorldCache world_;
  Transform* parent_ = nullptr;
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  std::vector<Transform*> children_;
  mutable Vec3 localEuler_{};
  mutable bool eulerFromRotation_ = false;  // localEuler_ is still to be read from localRotation_
};

// Interface placement in canvas units of the 1080 x 1920 portrait reference, y up.
// Anchors, pivot, size and the offset from the anchors are the stored values; the local
// position follows from them and from the parent's rectangle.
class UiTransform final : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  // Both anchors at one point of the parent.
  void SetAnchors(Vec2 both) {
    SetAnchorMin(both);
    SetAnchorMax(both);
  }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 size() const { return size_; }
  void SetSize(Vec2 v);
  Vec2 anchorOffset() const { return anchorOffset_; }
  void SetAnchorOffset(Vec2 v);

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 p) override;
  // The rectangle in local space, around the pivot.
  Rect rect() const {
    if (stale_) Refresh();
    return rect_;
  }
  void SetSizeAlong(Axis axis, float size);
  // Anchors spread over the whole parent, no margins.
  void Stretch();
  // Corners in world space: lower left, upper left, upper right, lower right.
  void WorldCorners(Vec3 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;

 private:
  void Refresh() const override;
  Rect parentRect() const;
  Vec2 referencePoint() const;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_{100, 100};
  Vec2 anchorOffset_{};
  float localZ_ = 0;
  mutable Rect rect_;
};

}  // namespace qm
