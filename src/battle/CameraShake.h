// A camera shake that only a scene binding starts: it raises the trigger
// "CameraShakeTrigger" on the camera's motion player, whose shake clip jolts the camera.
#pragma once

#include "platform/world/MotionPlayer.h"
#include "platform/core/Script.h"

class CameraShake : public qm::Script {
 public:
  static constexpr const char* kTrigger = "CameraShakeTrigger";

  qm::Handle<qm::MotionPlayer> CamerShakeAnimator;

  // Starts the shake (a shake already running finishes first, then the next one plays).
  void ShakeCamera();
};
