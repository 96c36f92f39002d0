// What the gun model and the battle HUD see of the weapon controller on "Game/Player": the
// gun's fire clip delivers its shot and its reload clip reports its start; the HUD's reload
// button asks for a reload, and its touch panel and crosshair read the weapon type in hand.
// Both look it up on the player object each time, so a missing controller reads as none.
#pragma once

#include <string>

#include "platform/core/Entity.h"

class PlayerWeapon {
 public:
  virtual ~PlayerWeapon() = default;

  // The weapon controller on `player`, or null.
  [[nodiscard]] static PlayerWeapon* On(const qm::Entity* player) {
    return player ? player->Get<PlayerWeapon>() : nullptr;
  }
  // The weapon type in hand of the controller on `player`; empty without one.
  [[nodiscard]] static std::string TypeOn(const qm::Entity* player) {
    const PlayerWeapon* weapon = On(player);
    return weapon ? weapon->WeaponTypeInHand() : std::string();
  }

  // The fire clip's shot from barrel `index` (0 first, 1 second).
  virtual void AutoFires(int index) = 0;
  // The gun's reload clip has started.
  virtual void ReloadClipStarted() = 0;
  // The HUD's reload button.
  virtual void ReloadPressed() = 0;
  // One of the weapon type texts, or empty.
  [[nodiscard]] virtual const std::string& WeaponTypeInHand() const = 0;
};
