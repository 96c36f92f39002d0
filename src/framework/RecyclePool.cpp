#include "framework/RecyclePool.h"

#include "framework/ObjectPool.h"
#include "platform/GameObject.h"

using namespace qm;

void RecyclePool::Start() {
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) particles.emplace_back(p);
}

bool RecyclePool::AllStopped() const {
  for (const auto& p : particles)
    if (p && !p->isStopped()) return false;
  return true;
}

void RecyclePool::Update() {
  if (AllStopped()) ObjectPool::Instance()->RecycleObj(gameObject());
}
