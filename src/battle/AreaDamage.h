// Area damage shared by the launcher's blast and the barrel: every live bandit with a
// collider tagged "Target" on layer "Enemy" within the radius takes one body hit, however
// many of its colliders are in range.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace AreaDamage {

// Returns how many bandits were hit.
int HitBanditsOnce(qm::Vec3 centre, float radius, float attack);
// Blast pushes on every body of layer "OilDrumDestroy" within the radius.
void PushLooseProps(qm::Vec3 centre, float radius, float force);
// The blast effect `tpl` on the ground under `from` (a ray down, 50 units), facing along
// the surface normal; nothing when the ray meets nothing.
void PlaceOnGround(const qm::Template& tpl, qm::Vec3 from);

}  // namespace AreaDamage
