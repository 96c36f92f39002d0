// The templates and state machines of the battle: the gun models "GunsPrefab/1" to
// "GunsPrefab/51", the seven bandit templates and the pooled bullets and effects under
// "Prefabs/", the gun machines and the bandit controllers "EnemyPrefab/Animator/" + kind;
// and the props that the battle scenes place.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Math.h"

namespace game {

void RegisterBattleTemplates();

enum class CoverKind { Crate, Sandbags };
// Cover with 20 hit points (tag "YanTi"); sandbags turn `point` to Center when they go.
qm::Entity* CoverProp(CoverKind kind, qm::Transform* parent, qm::Vec3 at, qm::Vec3 size, qm::Entity* point);
// A barrel that explodes a moment after a hit (tag "ExplosiveBarrel").
qm::Entity* ExplosiveBarrel(qm::Transform* parent, qm::Vec3 at);
// A prop on layer "OilDrumDestroy" with a body, which blasts push, drawn by the unit model
// "Models/" + model at its size.
qm::Entity* LooseProp(const char* name, qm::Transform* parent, qm::Vec3 at, qm::Vec3 size, const char* model);

// The troop aircraft with its seats, path and drop points, switched off.
qm::Entity* BuildAircraft(qm::Transform* world);

}  // namespace game
