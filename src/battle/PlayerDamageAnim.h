// The screen flash when a bandit hurts the player: the overlay shows at alpha 0.8 and fades
// out over 0.5 s; a hit during the fade starts it again.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

class PlayerDamageAnim : public qm::Script {
 public:
  static constexpr float kFlashAlpha = 0.8f;
  qm::Handle<qm::Image> damage_Image;
  float flash_Speed = 0.5f;
  qm::Tween tw;

  // Flashes the overlay in `color`; the colour's own alpha is not used.
  void PlayDamagedEffect(qm::Color color);

  void OnCreate() override { flash_Speed = 0.5f; }
  void Start() override { flash_Speed = 0.5f; }
};
