// Developer component: moves its object by `motion` × 0.02 every frame.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/core/Transform.h"

class Move : public qm::Script {
 public:
  qm::Vec3 motion{0, 0, 1};

  void Update() override { transform()->Translate(motion * 0.02f); }
};
