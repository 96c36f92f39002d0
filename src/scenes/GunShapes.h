// The low-poly blocks of the gun models, one look per weapon type, shared by the battle's
// first-person guns and the merge screen's showcase. Barrels point along +z.
#pragma once

#include <vector>

#include "platform/Engine.h"

namespace game {

enum class GunLook { Smg, Shotgun, Twin, Grenade, Sniper, Rotary };

// The look of gun `id` (a level 1..50, or the powerful gun's model).
GunLook GunLookOf(int id);

struct GunShape {
  std::vector<qm::Vec3> muzzles;  // one per barrel, in `body`'s space
  qm::Entity* drum = nullptr;     // the rotary gun's turning barrels
};

// Builds gun `id` under `body` around `grip` (the twin pistols stand at ±kTwinSpread
// in x); with `bothHands` false the twin pistols keep only the right-hand one.
GunShape BuildGunShape(int id, qm::Transform* body, qm::Vec3 grip, bool bothHands = true);
// One pistol of the twin pair at `at`, for the hand that holds it (-1 left, 1 right).
qm::Vec3 BuildPistol(int id, qm::Transform* body, qm::Vec3 at, float side);

inline constexpr float kTwinSpread = 0.28f;

}  // namespace game
