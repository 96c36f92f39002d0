// The 3D showcase above the merge board: the selected gun's model on a holder that stands
// by the screen's aspect and turns under a finger dragged from the showcase area. Follows
// `Set3DItem` from its start until it is destroyed. One per merge scene.
#pragma once

#include <vector>

#include "framework/Subscriptions.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"

namespace qm {
class Entity;
class MotionPlayer;
}  // namespace qm

class DisplayManager : public qm::Script {
 public:
  static constexpr float kAspectLow = 1.8f;
  static constexpr float kAspectHigh = 2.0f;
  static constexpr float kTurnFactor = 10;  // degrees per pixel of drag per second
  static constexpr float kMoveThreshold = 0.01f;

  // The showcase of the running scene, or null.
  static DisplayManager* Instance() { return instance.get(); }

  qm::Handle<qm::Entity> go;  // the model holder
  qm::Handle<qm::MotionPlayer> animator;
  qm::Vec3 ModelPos1;  // the holder's local position at aspect 1.8
  qm::Vec3 ModelPos2;  // ... and at aspect 2.0
  float ScreenRadio = kAspectLow;
  std::vector<qm::Handle<qm::Entity>> WeaponList;  // entry i: the model of gun level i + 1
  qm::Handle<qm::Entity> LeftHand7Gun;             // shown with the level-7 model
  int CurrentId = 0;  // no turning while MaxGunLevel < CurrentId
  qm::Tween tween;    // an animation of the holder that a turn stops

  // Turning state, pointer positions in pixels.
  qm::Vec3 startFingerPos;
  qm::Vec3 nowFingerPos;
  qm::Vec3 offset;
  bool isPointDown = false;  // a press began on the showcase area
  bool Dragged = false;      // the press has moved
  bool bInTouch = false;     // the press is being tracked

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Shows the model of gun `level`; a level without a model hides them all.
  void ShowItem(int level);
  void Click() {}
  void ResetStart() {}

 private:
  static inline qm::Handle<DisplayManager> instance;
  Subscriptions events_;

  void Place();
  void Turn();
  void ClearTurn();
};
