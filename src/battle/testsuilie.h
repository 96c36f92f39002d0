// One-off debris and blast effects: gone 0.5 s after they start. They are made for one
// break or blast, so they are removed, not kept hidden.
#pragma once

#include "platform/core/Script.h"

class testsuilie : public qm::Script {
 public:
  static constexpr float kLifetime = 0.5f;
  void Start() override;
};
