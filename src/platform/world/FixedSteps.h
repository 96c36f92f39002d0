// Fixed steps: game time cut into steps of 0.02 s. Each step first calls the fixed-step
// callbacks of the components that have one (creation order), then moves the bodies.
// No step runs while the time scale is 0; at scale 0.5 they come half as often.
#pragma once

#include "platform/core/Script.h"

namespace qm {

// A behaviour with a callback in every fixed step (while it is active and enabled).
class FixedStepScript : public Script {
 public:
  FixedStepScript();
  ~FixedStepScript() override;
  virtual void OnFixedStep(float step) = 0;
};

struct FixedSteps {
  static constexpr float kStep = 0.02f;
  // More steps than this in one frame are dropped, so a long stall does not snowball.
  static constexpr int kMaxPerFrame = 16;

  // Runs the steps that `gameSeconds` more of game time make due; returns how many ran.
  static int Advance(float gameSeconds);
  // Game time not yet covered by a step.
  [[nodiscard]] static float carried();
  static void Reset();
};

}  // namespace qm
