// The merge board's particle effects: merges, box openings, recycling, the falling coins of
// the income boost and the player-level and unlock popups, played from the string-keyed
// pool under one parent.
#pragma once

#include <string>

#include "platform/Assets.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qm {
class Entity;
class Particles;
}  // namespace qm

class MergeEffects {
 public:
  qm::Handle<qm::Entity> ParticlePool;   // parent of pooled particles
  qm::Handle<qm::Entity> WaitToDesPool;  // holds a gun during its merge wait

  qm::Prefab ComposeParticle;
  qm::Prefab OpenBoxParticle;
  qm::Prefab RecoverParticle;
  qm::Prefab DropCoinsParticle;
  qm::Prefab PlayerLevelUpParticle1;
  qm::Prefab PlayerLevelUpParticle2;
  qm::Prefab PlayerLevelUpParticle3;

  // A pooled particle under `ParticlePool` at `position`, activated; null without a template.
  qm::Particles* CloneParToPlay(const std::string& key, const qm::Prefab& prefab, float lifetime, qm::Vec3 position);
};
