// The pooled hit effect on shields: back to the battle pool after 0.5 s of activity.
#pragma once

#include "platform/core/Script.h"

class PlaneExplose : public qm::Script {
 public:
  static constexpr float kLifetime = 0.5f;
  float recyleTime = 0;

  void OnEnable() override { recyleTime = 0; }
  void Update() override;
};
