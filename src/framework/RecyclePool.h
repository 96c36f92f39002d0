// On a pooled battle effect: hands its object back to the battle pool once every particle
// system of the object and its children has stopped (at once when it has none).
#pragma once

#include <vector>

#include "platform/core/Script.h"
#include "platform/world/Particles.h"

class RecyclePool : public qm::Script {
 public:
  std::vector<qm::Handle<qm::Particles>> particles;

  void Start() override;
  void Update() override;

  // True when every particle system found at the start has stopped.
  bool AllStopped() const;
};
