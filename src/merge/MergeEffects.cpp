/*
 * Takes a copy of a particle template from the shared object pool, places it and shows it.
 */
#include "merge/MergeEffects.h"

#include "framework/CompoundObjectPool.h"
#include "platform/core/Entity.h"
#include "platform/world/Particles.h"

qm::Particles* MergeEffects::CloneParToPlay(const std::string& key, const qm::Template& prefab, float lifetime,
                                            qm::Vec3 position) {
  if (!prefab.valid() || !ParticlePool) return nullptr;
  qm::Transform* pool = ParticlePool->transform();
  qm::Entity* copy = CompoundInterface::ObjectPool::Instance()->CreateObject(key, prefab, pool, lifetime);
  if (!copy) return nullptr;
  // Reparenting comes before the position is set, so the requested position has the last word on
  // where the effect plays.
  if (copy->transform()->parent() != pool) copy->transform()->SetParent(pool, false);
  copy->transform()->SetPosition(position);
  copy->SetShown(true);
  return copy->Get<qm::Particles>();
}
