// Developer free camera for looking round a scene; acts only in a developer build (the
// "developer" setting). With the left mouse button held, moving the mouse turns the main
// camera; the wheel moves it down and forward (Space held: up and back, as a wheel turn of
// -0.1 each frame); the arrow keys or W, A, S, D move it sideways and forward. Forward is the
// camera's view direction over the ground. Its height stays between 5 and 50.
#pragma once

#include "platform/core/Script.h"

class ScemeMove : public qm::Script {
 public:
  static constexpr float kTurnPerTravel = 50;     // degrees per unit of mouse travel, each axis
  static constexpr float kCanvasPerTravel = 100;  // canvas units of pointer travel in one unit
  static constexpr float kMovePerNotch = 10;      // units down and forward per wheel notch
  static constexpr float kSpaceNotches = -0.1f;   // the wheel turn Space stands for, per frame
  static constexpr float kKeySpeed = 1;           // units per frame at a full key axis
  static constexpr float kMinHeight = 5, kMaxHeight = 50;

  void Update() override;
};
