// The gun models, shared by the battle's guns in hand and the merge screen's showcase. Which
// model each gun level wears and its metal come from the table "Models/Guns/levels"; the
// shapes from the model files "Models/Guns/" + model. Barrels point along +z.
#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace game {

enum class GunLook { Smg, Shotgun, Twin, Grenade, Sniper, Rotary };

// How gun `id` (a level 1..50, or the powerful gun's model) handles: the weapon type's look.
GunLook GunLookOf(int id);

// The model of gun `id` and the metal it is finished in.
struct GunFinish {
  std::string model;  // "Guns/Carbine"; empty when the table has no row for the gun
  qm::Color metal;
};
GunFinish GunFinishOf(int id);

struct GunShape {
  std::vector<qm::Transform*> muzzles;  // one per barrel, at its muzzle, pointing along +z
  qm::Entity* drum = nullptr;           // the rotary gun's model, whose barrels heat
};

// Builds gun `id` under `body` with its grip at `grip` (the twin pistols stand at
// ±kTwinSpread in x); with `bothHands` false the twin pistols keep only the right-hand one.
GunShape BuildGunShape(int id, qm::Transform* body, qm::Vec3 grip, bool bothHands = true);
// One pistol of the twin pair at `at`, for the hand that holds it (-1 left, 1 right); its muzzle.
qm::Transform* BuildPistol(int id, qm::Transform* body, qm::Vec3 at, float side);

inline constexpr float kTwinSpread = 0.28f;

}  // namespace game
