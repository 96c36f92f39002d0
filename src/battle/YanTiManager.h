// Destructible cover: 20 hit points that the player's shots wear down. A crate breaks into
// debris that pushes the bodies next to it; other cover hides and turns the point it
// protected to Center.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

class YanTiManager : public qm::Script {
 public:
  float hp = 20;
  bool isHide = false;     // broken already
  bool isXiangZi = false;  // the cover is a crate
  qm::Handle<qm::Transform> pos;     // where the debris goes
  qm::Handle<qm::Entity> Point;      // the cover point protected, optional
  qm::Handle<qm::Entity> YanTiSui;   // the debris made

  // A shot's attack off the hit points.
  void TakeShot(float attack) { hp -= attack; }

  void Update() override;

 private:
  void BreakCrate();
  void BreakCover();
  qm::Routine CrateDebris();
};
