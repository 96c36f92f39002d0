/*
 * Turns kind names into behaviours through the engine's component factory. RegisterBehaviours has
 * to run first, since HasBehaviour and Equip both look the name up there.
 */
#include "enemies/EnemyKinds.h"

#include "enemies/AKEnemy.h"
#include "enemies/HandGunEnemy.h"
#include "enemies/KniefEnemy.h"
#include "enemies/ShouLeiEnemy.h"
#include "enemies/SceneEnemy.h"
#include "platform/core/ComponentTypes.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"

namespace EnemyKinds {

void RegisterBehaviours() {
  qm::ComponentTypes::Register<AKEnemy>("AKEnemy");
  qm::ComponentTypes::Register<HandGunEnemy>("HandGunEnemy");
  qm::ComponentTypes::Register<SceneEnemy>("SceneEnemy");
  qm::ComponentTypes::Register<KniefEnemy>("KniefEnemy");
  qm::ComponentTypes::Register<ShouLeiEnemy>("ShouLeiEnemy");
}

// "SceneEnemy" is registered but refused here, so the director's spawning replaces it with a rifle
// bandit.
bool HasBehaviour(const std::string& kind) { return kind != "SceneEnemy" && qm::ComponentTypes::Known(kind); }

EnemyBase* Equip(qm::Entity* skin, const std::string& kind) {
  if (auto* agent = skin->Get<qm::NavAgent>()) agent->SetEnabled(true);
  if (auto* anim = skin->Get<qm::MotionPlayer>()) anim->SetGraph("EnemyPrefab/Animator/" + kind);
  // The cast yields null when the factory adds nothing or adds a component that is not a bandit.
  auto* bandit = dynamic_cast<EnemyBase*>(qm::ComponentTypes::Add(skin, kind));
  if (bandit) bandit->SetEnabled(true);
  return bandit;
}

}  // namespace EnemyKinds
