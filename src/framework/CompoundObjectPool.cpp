#include "framework/CompoundObjectPool.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace CompoundInterface {

using qm::GameObject;
using qm::Handle;

void ObjectPool::Awake() {
  MonoSingleton::Awake();
  if (!transform()->parent()) qm::DontDestroyOnLoad(gameObject());
}

GameObject* ObjectPool::FindFree(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  auto& list = it->second;
  std::erase_if(list, [](const Handle<GameObject>& h) { return !h; });
  for (auto& h : list)
    if (!h->activeSelf()) return h.get();
  return nullptr;
}

unsigned ObjectPool::Issue(GameObject* go) { return ++issued_[go->GetInstanceID()]; }

void ObjectPool::StartCollect(GameObject* go, float time) {
  StartCoroutine(Collect(Handle<GameObject>(go), time, issued_[go->GetInstanceID()]));
}

GameObject* ObjectPool::CreateObject(const std::string& key, const qm::Prefab& go, float time) {
  GameObject* copy = FindFree(key);
  if (!copy) {
    copy = qm::Instantiate(go, nullptr);
    if (!copy) return nullptr;
    cache[key].emplace_back(copy);
  }
  Issue(copy);
  StartCollect(copy, time);
  return copy;
}

GameObject* ObjectPool::CreateObject(const std::string& key, const qm::Prefab& go, qm::Transform* parent,
                                     float time) {
  GameObject* copy = FindFree(key);
  if (!copy) {
    copy = qm::Instantiate(go, parent, false);
    if (!copy) return nullptr;
    cache[key].emplace_back(copy);
  }
  Issue(copy);
  if (time != 0) StartCollect(copy, time);
  return copy;
}

GameObject* ObjectPool::CreateObject(const std::string& key, const qm::Prefab& go, qm::Vector3 position,
                                     qm::Quaternion rotation) {
  GameObject* copy = FindFree(key);
  if (copy) {
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
  } else {
    copy = qm::Instantiate(go, position, rotation);
    if (!copy) return nullptr;
    qm::Debug::Log("实例化物体数量：" + std::to_string(i));
    ++i;
    cache[key].emplace_back(copy);
  }
  Issue(copy);
  copy->SetActive(true);
  return copy;
}

void ObjectPool::CollectObject(GameObject* go, float delay) {
  if (go) StartCollect(go, delay);
}

void ObjectPool::CollectObject(GameObject* go) {
  if (go) go->SetActive(false);
}

qm::Routine ObjectPool::Collect(Handle<GameObject> go, float time, unsigned ticket) {
  co_await qm::WaitForSeconds(time);
  if (!go) co_return;
  auto it = issued_.find(go->GetInstanceID());
  if (it != issued_.end() && it->second != ticket) co_return;  // handed out again since
  CollectObject(go.get());
}

void ObjectPool::Clear(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return;
  for (auto& h : it->second) {
    if (!h) continue;
    issued_.erase(h->GetInstanceID());
    qm::Destroy(h.get());
  }
  cache.erase(it);
}

void ObjectPool::ClearAll() {
  while (!cache.empty()) Clear(cache.begin()->first);
}

}  // namespace CompoundInterface
