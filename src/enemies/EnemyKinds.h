// The bandit behaviours by kind name, as the director adds them to a template's body.
#pragma once

#include <string>

namespace qm {
class Entity;
}
class EnemyBase;

namespace EnemyKinds {

// Registers the kinds that have a behaviour with the engine's component factory.
void RegisterBehaviours();
// True when `kind` has a behaviour of its own.
[[nodiscard]] bool HasBehaviour(const std::string& kind);
// Readies a spawned body "SKIN" for `kind`: agent on, the kind's state machine
// ("EnemyPrefab/Animator/" + kind), a fresh behaviour. Null for a kind without one.
EnemyBase* Equip(qm::Entity* skin, const std::string& kind);

}  // namespace EnemyKinds
