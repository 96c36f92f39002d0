// A pooled bullet or trail that hands itself back to the battle pool once its lifetime,
// chosen by its name, has passed.
#pragma once

#include <string>

#include "platform/core/Script.h"

class Bullet : public qm::Script {
 public:
  float recyleTime = 0;  // active time so far
  float time1 = 0.04f;   // lifetime

  [[nodiscard]] static float LifetimeOf(const std::string& name);

  void Start() override;
  // A copy handed out again counts its time from 0, whoever handed it back.
  void OnEnable() override { recyleTime = 0; }
  void Update() override;
};
