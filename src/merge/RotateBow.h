// A decorative mover that turns its object about its own up axis.
#pragma once

#include "platform/core/Script.h"

class RotateBow : public qm::Script {
 public:
  float speed = 30;  // degrees per second

  void Update() override;
};
