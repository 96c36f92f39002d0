/*
 * Keeps clones under string keys and reuses a hidden one before cloning again. Being shown is what
 * marks an object as in use, so returning it just means hiding it. Each hand-out raises the
 * object's ticket number, and a delayed return acts only while its own ticket is the current one.
 */
#include "framework/CompoundObjectPool.h"

#include <algorithm>

#include "platform/io/Trace.h"
#include "platform/core/Entity.h"
#include "platform/core/Objects.h"

namespace CompoundInterface {

using qm::Entity;
using qm::Handle;

void ObjectPool::OnCreate() {
  MonoSingleton::OnCreate();
  if (!transform()->parent()) qm::KeepAcrossScenes(entity());
}

Entity* ObjectPool::FindFree(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  auto& list = it->second;
  // Objects destroyed elsewhere leave empty handles, which must go before the loop dereferences
  // them.
  std::erase_if(list, [](const Handle<Entity>& h) { return !h; });
  for (auto& h : list)
    if (!h->shownSelf()) return h.get();
  return nullptr;
}

unsigned ObjectPool::Issue(Entity* go) { return ++issued_[go->objectId()]; }

void ObjectPool::StartCollect(Entity* go, float time) {
  StartRoutine(Collect(Handle<Entity>(go), time, issued_[go->objectId()]));
}

// A reused object comes back still hidden, so the caller has to show it; until then another call
// with the same key can return the same object.
Entity* ObjectPool::CreateObject(const std::string& key, const qm::Template& go, float time) {
  Entity* copy = FindFree(key);
  if (!copy) {
    copy = qm::CloneTemplate(go, nullptr);
    if (!copy) return nullptr;
    cache[key].emplace_back(copy);
  }
  Issue(copy);
  StartCollect(copy, time);
  return copy;
}

// The parent applies to a new clone only; a reused one stays where it is. Time 0 means no timed
// return.
Entity* ObjectPool::CreateObject(const std::string& key, const qm::Template& go, qm::Transform* parent,
                                     float time) {
  Entity* copy = FindFree(key);
  if (!copy) {
    copy = qm::CloneTemplate(go, parent, false);
    if (!copy) return nullptr;
    cache[key].emplace_back(copy);
  }
  Issue(copy);
  if (time != 0) StartCollect(copy, time);
  return copy;
}

Entity* ObjectPool::CreateObject(const std::string& key, const qm::Template& go, qm::Vec3 position,
                                     qm::Quat rotation) {
  Entity* copy = FindFree(key);
  if (copy) {
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
  } else {
    copy = qm::CloneTemplate(go, position, rotation);
    if (!copy) return nullptr;
    qm::Trace::Log("实例化物体数量：" + std::to_string(i));
    ++i;
    cache[key].emplace_back(copy);
  }
  Issue(copy);
  copy->SetShown(true);
  return copy;
}

// Takes the current ticket without raising it, so this return lapses if the object is handed out
// again before the delay ends.
void ObjectPool::CollectObject(Entity* go, float delay) {
  if (go) StartCollect(go, delay);
}

void ObjectPool::CollectObject(Entity* go) {
  if (go) go->SetShown(false);
}

// Example: a return is started with ticket 1, then the object is hidden early and handed out again
// as ticket 2. The old routine wakes, finds 2 and leaves the object to its new user.
qm::Routine ObjectPool::Collect(Handle<Entity> go, float time, unsigned ticket) {
  co_await qm::WaitSeconds(time);
  if (!go) co_return;
  auto it = issued_.find(go->objectId());
  if (it != issued_.end() && it->second != ticket) co_return;  // handed out again since
  CollectObject(go.get());
}

void ObjectPool::Clear(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return;
  for (auto& h : it->second) {
    if (!h) continue;
    // The ticket is erased first, while the object can still be asked for its id.
    issued_.erase(h->objectId());
    qm::Destroy(h.get());
  }
  cache.erase(it);
}

void ObjectPool::ClearAll() {
  while (!cache.empty()) Clear(cache.begin()->first);
}

}  // namespace CompoundInterface
