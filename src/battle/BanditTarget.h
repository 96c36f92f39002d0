// What the player's weapons see of a bandit: whether it is dead, the mark a ray leaves,
// and the damage call. The bandit kinds derive from it.
#pragma once

#include "platform/core/Script.h"

class BanditTarget : public qm::Script {
 public:
  bool IsDie = false;  // dead: a ray that meets it is absorbed
  bool IsHit = false;  // marked by the weapon when its ray touches the bandit

  // Damage from outside; type 0 is a headshot, 1 any other hit.
  virtual void Hit(float attack, int type, bool isHead) = 0;
};
