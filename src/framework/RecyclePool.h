// On a pooled battle effect: hands its object back to the battle pool once every particle
// system of the object and its children has stopped (at once when it has none).
#pragma once

#include <vector>

#include "platform/MonoBehaviour.h"

#if __has_include("platform/ParticleSystem.h")
#include "platform/ParticleSystem.h"
#define QM_HAVE_PARTICLES 1
#endif

class RecyclePool : public qm::MonoBehaviour {
 public:
#ifdef QM_HAVE_PARTICLES
  std::vector<qm::Handle<ParticleSystem>> particles;
#endif

  void Start() override;
  void Update() override;

  // True when every particle system found at the start has stopped.
  bool AllStopped() const;
};
