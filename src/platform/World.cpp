/*
 * Instantiates templates and forwards destruction, persistence and enumeration to the single
 * engine instance. Both CloneTemplate overloads go through Build, which can return null, so they
 * check its result before touching the transform.
 */
#include "platform/World.h"

#include "platform/Trace.h"
#include "platform/EngineCore.h"

namespace qm {

namespace {
// Builds inside a builder scope so the copy's components wake once it is complete.
Entity* Build(const Prefab& prefab, Transform* parent) {
  if (!prefab.valid()) {
    Trace::LogError("CloneTemplate: the template '" + prefab.path + "' does not exist");
    return nullptr;
  }
  Engine& e = Engine::Get();
  e.BeginBuild();
  Entity* go = nullptr;
  // The result stays null unless the builder returns an object, so the renaming below is
  // conditional while EndBuild runs either way to close the scope.
  e.Guard(("building template " + prefab.path).c_str(), nullptr, [&] { go = prefab.build(parent); });
  if (go) go->name += "(Clone)";
  e.EndBuild();
  return go;
}
}  // namespace

Entity* CloneTemplate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
  if (!worldPositionStays || !parent) return Build(prefab, parent);
  // Built as a root first, so the builder's placement is a world one when SetParent is told to
  // keep it.
  Entity* go = Build(prefab, nullptr);
  if (go) go->transform()->SetParent(parent, true);
  return go;
}

Entity* CloneTemplate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
  Entity* go = Build(prefab, parent);
  if (go) {
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
  }
  return go;
}

void Destroy(Object* obj) { Engine::Get().Destroy(obj, 0); }
void Destroy(Object* obj, float delay) { Engine::Get().Destroy(obj, delay); }
void KeepAcrossScenes(Entity* go) {
  if (go) Engine::Get().MarkPersistent(go);
}

namespace detail {
void ForEachObject(bool includeInactive, const std::function<bool(Entity*)>& fn) {
  Engine::Get().ForEachObject(includeInactive, fn);
}
}  // namespace detail

}  // namespace qm
