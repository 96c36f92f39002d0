/*
 * Adds up frame time and recycles its own entity once `time1` is exceeded.
 */
#include "enemies/BulletForPlane.h"

#include "framework/ObjectPool.h"
#include "platform/Engine.h"

void BulletForPlane::Update() {
  recyleTime += qm::Time::Delta();
  if (recyleTime <= time1) return;
  recyleTime = 0;
  ObjectPool::Instance()->RecycleObj(entity());
}
