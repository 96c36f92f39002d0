/*
 * Chooses a lifetime by entity name, adds up frame time and, once past it, zeroes the counter and
 * returns the entity to ObjectPool.
 */
#include "battle/Bullet.h"

#include "framework/ObjectPool.h"
#include "platform/Engine.h"

float Bullet::LifetimeOf(const std::string& name) {
  if (name == "bullet2" || name == "子弹拖尾(Clone)") return 0.51f;
  if (name == "BulletForPlane") return 0.1f;
  return 0.04f;
}

void Bullet::Start() { time1 = LifetimeOf(entity()->name); }

void Bullet::Update() {
  recyleTime += qm::Time::Delta();
  if (recyleTime <= time1) return;
  recyleTime = 0;
  ObjectPool::Instance()->RecycleObj(entity());
}
