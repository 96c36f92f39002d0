// The grenade launcher's blast: area damage around the point hit, once when the blast
// object starts; the object removes itself a second later.
#pragma once

#include "platform/core/Script.h"

class LiuDanEffect : public qm::Script {
 public:
  float attack = 40;       // the template's damage, kept for guns without a row of their own
  float explosionR = 4;    // the radius used

  // The blast radius and damage of the gun in hand.
  [[nodiscard]] static float RadiusFor(int gun);
  [[nodiscard]] static float AttackFor(int gun, float templateAttack);

  void Start() override;
};
