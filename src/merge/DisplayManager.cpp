/*
 * Places the gun holder for the screen's shape, turns it with the finger and swaps the visible
 * model. Update repeats Place and Turn, so a change of screen size is followed at once. ShowItem
 * runs from Start with the saved gun and afterwards from the Set3DItem event. Turn acts while
 * isPointDown is set, and ClearTurn drops that flag on release.
 */
#include "merge/DisplayManager.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"

using qm::Input;
using qm::Vec3;

void DisplayManager::OnCreate() {
  instance = this;
  Place();
}

void DisplayManager::Start() {
  if (go) animator = go->Get<qm::MotionPlayer>();
  events_.Add(ComEventTypeEnum::Set3DItem, this, &DisplayManager::ShowItem);
  ShowItem(SaveDataCom::Instance().SelectGun);
}

void DisplayManager::OnDestroy() {
  events_.Clear();
  // A newer showcase may already have registered itself, and its entry must survive.
  if (instance.get() == this) instance = nullptr;
}

void DisplayManager::Update() {
  Place();
  Turn();
}

void DisplayManager::Place() {
  const float aspect = static_cast<float>(qm::ScreenPixels::height()) / static_cast<float>(qm::ScreenPixels::width());
  ScreenRadio = std::clamp(aspect, kAspectLow, kAspectHigh);
  // An aspect of 1.9 gives 0.5, halfway between the two positions; 2.2 is first clamped to 2.0 and
  // gives 1.
  const float t = (ScreenRadio - kAspectLow) / (kAspectHigh - kAspectLow);
  const Vec3 at = ModelPos1 + (ModelPos2 - ModelPos1) * t;
  // Unchanged most frames; setting it would mark every model below as moved.
  if (go && !(go->transform()->localPosition() == at)) go->transform()->SetLocalPosition(at);
}

void DisplayManager::Turn() {
  if (isPointDown && Input::PointerHeld(0)) {
    if (SaveDataCom::Instance().MaxGunLevel < CurrentId) return;
    tween.Stop();
    const Vec3 pointer = Input::pointerPosition();
    if (Dragged) {
      nowFingerPos = pointer;
      // The zero vector stands for "no previous position".
      if (!(startFingerPos == Vec3())) {
        offset = nowFingerPos - startFingerPos;
        // A drag of 30 pixels in a frame of 0.02 s turns the holder by -30 × 10 × 0.02 = -6
        // degrees.
        if (go) go->transform()->Rotate(Vec3(0, -offset.x * kTurnFactor * qm::Time::Delta(), 0), qm::Axes::World);
      }
      startFingerPos = nowFingerPos;
    } else if (bInTouch) {
      if ((pointer - startFingerPos).magnitude() > kMoveThreshold) {
        Dragged = true;
        startFingerPos = Vec3();  // the first moving frame does not turn
      }
    } else {
      bInTouch = true;
      startFingerPos = pointer;
      Dragged = false;
    }
  }
  // Any release ends the press, moved or not, so a later drag elsewhere turns nothing.
  if (Input::PointerReleased(0)) ClearTurn();
}

void DisplayManager::ClearTurn() {
  nowFingerPos = startFingerPos = offset = Vec3();
  isPointDown = Dragged = bInTouch = false;
}

void DisplayManager::ShowItem(int level) {
  qm::Trace::Log("3D" + std::to_string(level));
  const std::string state = std::to_string(level);
  // States are named by the level number; a level without one keeps the present animation.
  if (animator && animator->graph() && animator->graph()->StateIndex(state) >= 0) animator->PlayState(state);
  const int count = static_cast<int>(WeaponList.size());
  for (int i = 0; i < count; ++i)
    if (WeaponList[static_cast<size_t>(i)]) WeaponList[static_cast<size_t>(i)]->SetShown(i + 1 == level);
  if (LeftHand7Gun) LeftHand7Gun->SetShown(level == 7 && count >= 7 && WeaponList[6]);
}
