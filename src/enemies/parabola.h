// A thrown grenade's flight: a ballistic arc aimed at the scene's landing mark, stepped on
// the fixed steps; it hurts the player when it comes down to the scene's landing height.
#pragma once

#include <string>

#include "platform/world/FixedSteps.h"
#include "platform/core/Math.h"

class parabola : public qm::FixedStepScript {
 public:
  float ShotSpeed = 10;
  float time = 0;  // flight time
  qm::Handle<qm::Transform> pointA, pointB;
  float g = -10;
  qm::Vec3 speed;    // start velocity
  qm::Vec3 Gravity;  // velocity gained from gravity so far
  bool isStart = false;
  float height = -1;  // landing height
  float dTime = 0;

  // The landing height of a scene.
  [[nodiscard]] static float HeightOf(const std::string& scene);
  // The start velocity that reaches `b` from `a` after `flightTime` under gravity `gy`.
  [[nodiscard]] static qm::Vec3 StartVelocity(qm::Vec3 a, qm::Vec3 b, float flightTime, float gy);

  void Start() override;
  void OnFixedStep(float step) override;

 private:
  qm::Routine Aim();
  void Land();
};
