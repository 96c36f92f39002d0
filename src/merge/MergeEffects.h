// The merge board's particle effects: merges, box openings, recycling, the falling coins of
// the income boost and the player-level and unlock popups, played from the string-keyed
// pool under one parent.
#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace qm {
class Entity;
class Particles;
}  // namespace qm

class MergeEffects {
 public:
  qm::Handle<qm::Entity> ParticlePool;   // parent of pooled particles
  qm::Handle<qm::Entity> WaitToDesPool;  // holds a gun during its merge wait

  qm::Template ComposeParticle;
  qm::Template OpenBoxParticle;
  qm::Template RecoverParticle;
  qm::Template DropCoinsParticle;
  qm::Template PlayerLevelUpParticle1;
  qm::Template PlayerLevelUpParticle2;
  qm::Template PlayerLevelUpParticle3;

  // A pooled particle under `ParticlePool` at `position`, activated; null without a template.
  qm::Particles* CloneParToPlay(const std::string& key, const qm::Template& prefab, float lifetime, qm::Vec3 position);
};
