// Developer component: moves its object by `motion` × 0.02 every frame.
#pragma once

#include "platform/Math.h"
#include "platform/MonoBehaviour.h"
#include "platform/Transform.h"

namespace qm {

class Move : public MonoBehaviour {
 public:
  Vector3 motion{0, 0, 1};

  void Update() override { transform()->Translate(motion * 0.02f); }
};

}  // namespace qm
