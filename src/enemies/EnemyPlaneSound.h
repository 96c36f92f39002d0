// The troop aircraft's engine: silent when effects are muted, else playing and fading out
// with the distance to the camera (silent from 100 units).
#pragma once

#include "platform/core/Sound.h"
#include "platform/core/Script.h"

class EnemyPlaneSound : public qm::Script {
 public:
  qm::Handle<qm::SoundPlayer> audioSource;

  [[nodiscard]] static float VolumeAt(float distance);

  void Start() override { audioSource = Get<qm::SoundPlayer>(); }
  void Update() override;
};
