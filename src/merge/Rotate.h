// A decorative mover that spins its object at 100 degrees per second about y; the angle
// stays within [0, 360).
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"

class Rotate : public qm::Script {
 public:
  static constexpr float kSpeed = 100;
  qm::Vec3 angle;

  void Start() override;
  void Update() override;
};
