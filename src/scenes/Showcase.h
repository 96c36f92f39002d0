// The merge screen's 3D showcase: its camera, the model holder with one model per gun
// level ("ComResources/3DPrefabs/Gun/" + level, the battle's gun shapes seen side on),
// the decorative movers, and the idle hint's hand and buy hint.
#pragma once

namespace qm {
class Entity;
class Transform;
}  // namespace qm

namespace game {

// Registers the showcase models, their muzzle flash and their machines.
void RegisterShowcase();
// Builds the showcase for the touch area `area`; returns its root.
qm::Entity* BuildShowcase(qm::Entity* area);
// The idle hint on the board's gun holder `bows`: the hand over the board and the buy hint
// on the quick-buy button `buyButton`.
void BuildIdleHint(qm::Entity* bows, qm::Transform* board, qm::Transform* buyButton);

}  // namespace game
