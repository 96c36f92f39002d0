#include "framework/RecyclePool.h"

#include "framework/ObjectPool.h"
#include "platform/GameObject.h"

using namespace qm;

void RecyclePool::Start() {
#ifdef QM_HAVE_PARTICLES
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) particles.emplace_back(p);
#endif
}

bool RecyclePool::AllStopped() const {
#ifdef QM_HAVE_PARTICLES
  for (const auto& p : particles)
    if (p && !p->isStopped()) return false;
#endif
  return true;
}

void RecyclePool::Update() {
  if (AllStopped()) ObjectPool::Instance()->RecycleObj(gameObject());
}
