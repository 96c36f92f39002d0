// The spinner: its child turns 2 degrees clockwise per frame, and the spinner hides
// itself 6 s (game time) after it is shown.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/core/Transform.h"

class JuHuaPanel : public qm::Script {
 public:
  static constexpr float kShowSeconds = 6.0f;

  qm::Handle<qm::Transform> JuHua;  // the turning child; the first child when unset
  qm::Vec3 vector{0, 0, -2};

  // Stops the pending self-hide and hides the spinner.
  void CloseMySelf();

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  qm::Routine HideLater();
};
