/*
 * Hands out copies of named templates and takes them back for reuse. GetObj first asks TakeFree
 * for a filed copy and falls back on MakeCopy, which keeps the templates it has loaded in
 * templates_. The object's name ties both ends together: a copy renamed while it is out is filed
 * under the new name.
 */
#include "framework/ObjectPool.h"

#include <algorithm>

#include "platform/io/Trace.h"
#include "platform/core/Entity.h"
#include "platform/core/Objects.h"

using namespace qm;

ObjectPool* ObjectPool::Instance() {
  if (ObjectPool* p = instance.get()) return p;
  ObjectPool* found = FindFirst<ObjectPool>();
  if (!found) found = Entity::Create(kHostName)->Add<ObjectPool>();
  instance = found;
  return found;
}

void ObjectPool::OnCreate() { instance = this; }

Entity* ObjectPool::TakeFree(const std::string& objName) {
  auto it = pool.find(objName);
  if (it == pool.end()) return nullptr;
  auto& list = it->second;
  // A filed copy can be destroyed while it waits; its handle then reads empty and must go before
  // one is picked.
  std::erase_if(list, [](const Handle<Entity>& h) { return !h; });
  if (list.empty()) return nullptr;
  Entity* go = list.front().get();
  list.erase(list.begin());
  return go;
}

Entity* ObjectPool::MakeCopy(const std::string& objName, Transform* parent) {
  auto it = templates_.find(objName);
  if (it == templates_.end()) {
    Template p = Assets::LoadTemplate(kTemplateFolder + objName);
    if (!p.valid()) {
      Trace::LogError("ObjectPool: no template \"" + std::string(kTemplateFolder) + objName + "\"");
      return nullptr;
    }
    // Only a valid template is kept, so a failed load is tried again on the next request.
    it = templates_.emplace(objName, std::move(p)).first;
  }
  Entity* copy = CloneTemplate(it->second, parent, false);
  // RecycleObj files by this name, so it has to equal the key TakeFree looks up.
  if (copy) copy->name = objName;
  return copy;
}

Entity* ObjectPool::GetObj(const std::string& objName) {
  if (Entity* go = TakeFree(objName)) {
    go->SetShown(true);
    return go;
  }
  return MakeCopy(objName, nullptr);
}

Entity* ObjectPool::GetObj(const std::string& objName, Transform* pos) {
  if (Entity* go = TakeFree(objName)) {
    go->transform()->SetParent(pos, false);
    go->transform()->SetLocalPosition(Vec3::zero());
    if (Transform* skin = go->transform()->Find("SKIN")) skin->SetLocalPosition(Vec3::zero());
    // Shown last, so the copy does not appear at its old place.
    go->SetShown(true);
    return go;
  }
  return MakeCopy(objName, pos);
}

void ObjectPool::RecycleObj(Entity* obj) {
  if (!obj) return;
  obj->SetShown(false);
  auto& list = pool[obj->name];
  for (const auto& h : list)
    if (h.get() == obj) return;
  list.emplace_back(obj);
}
