#include "framework/ObjectPool.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"

using namespace qm;

ObjectPool* ObjectPool::Instance() {
  if (ObjectPool* p = instance.get()) return p;
  ObjectPool* found = FindObjectOfType<ObjectPool>();
  if (!found) found = GameObject::Create(kHostName)->AddComponent<ObjectPool>();
  instance = found;
  return found;
}

void ObjectPool::Awake() { instance = this; }

GameObject* ObjectPool::TakeFree(const std::string& objName) {
  auto it = pool.find(objName);
  if (it == pool.end()) return nullptr;
  auto& list = it->second;
  std::erase_if(list, [](const Handle<GameObject>& h) { return !h; });
  if (list.empty()) return nullptr;
  GameObject* go = list.front().get();
  list.erase(list.begin());
  return go;
}

GameObject* ObjectPool::MakeCopy(const std::string& objName, Transform* parent) {
  auto it = templates_.find(objName);
  if (it == templates_.end()) {
    Prefab p = Resources::LoadPrefab(kTemplateFolder + objName);
    if (!p.valid()) {
      Debug::LogError("ObjectPool: no template \"" + std::string(kTemplateFolder) + objName + "\"");
      return nullptr;
    }
    it = templates_.emplace(objName, std::move(p)).first;
  }
  GameObject* copy = Instantiate(it->second, parent, false);
  if (copy) copy->name = objName;
  return copy;
}

GameObject* ObjectPool::GetObj(const std::string& objName) {
  if (GameObject* go = TakeFree(objName)) {
    go->SetActive(true);
    return go;
  }
  return MakeCopy(objName, nullptr);
}

GameObject* ObjectPool::GetObj(const std::string& objName, Transform* pos) {
  if (GameObject* go = TakeFree(objName)) {
    go->transform()->SetParent(pos, false);
    go->transform()->SetLocalPosition(Vector3::zero());
    if (Transform* skin = go->transform()->Find("SKIN")) skin->SetLocalPosition(Vector3::zero());
    go->SetActive(true);
    return go;
  }
  return MakeCopy(objName, pos);
}

void ObjectPool::RecycleObj(GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  auto& list = pool[obj->name];
  for (const auto& h : list)
    if (h.get() == obj) return;
  list.emplace_back(obj);
}
