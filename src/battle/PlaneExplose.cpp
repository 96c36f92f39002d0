/*
 * Counts active time and recycles its object once kLifetime is passed.
 */
#include "battle/PlaneExplose.h"

#include "framework/ObjectPool.h"
#include "platform/Engine.h"

void PlaneExplose::Update() {
  recyleTime += qm::Time::Delta();
  if (recyleTime <= kLifetime) return;
  recyleTime = 0;
  ObjectPool::Instance()->RecycleObj(entity());
}
