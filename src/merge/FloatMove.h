// A decorative mover that bobs its object up and down around where it started, one step
// of the wave per frame.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"

class FloatMove : public qm::Script {
 public:
  float radian = 0;
  float perRadian = 0.03f;
  float radius = 0.1f;
  qm::Vec3 oldPos;

  void Start() override;
  void Update() override;
};
