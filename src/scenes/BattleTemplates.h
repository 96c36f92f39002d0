// The templates and state machines of the battle: the gun models "GunsPrefab/1" to
// "GunsPrefab/51", the seven bandit templates and the pooled bullets and effects under
// "Prefabs/", the gun machines and the bandit controllers "EnemyPrefab/Animator/" + kind.
#pragma once

namespace game {

void RegisterBattleTemplates();

}  // namespace game
