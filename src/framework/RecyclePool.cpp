/*
 * Gathers the particle systems once in Start, then polls them in Update and recycles the entity
 * when none is playing.
 */
#include "framework/RecyclePool.h"

#include "framework/ObjectPool.h"
#include "platform/core/Entity.h"

using namespace qm;

void RecyclePool::Start() {
  for (Particles* p : GetAllInTree<Particles>(true)) particles.emplace_back(p);
}

bool RecyclePool::AllStopped() const {
  // Empty handles count as stopped.
  for (const auto& p : particles)
    if (p && p->isPlaying()) return false;
  return true;
}

void RecyclePool::Update() {
  if (AllStopped()) ObjectPool::Instance()->RecycleObj(entity());
}
