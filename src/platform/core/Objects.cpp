/*
 * Gives game code free functions for cloning templates, destroying objects and walking them, each
 * passed on to the one engine. Both clone forms go through Build and return null if nothing was
 * built, so callers must check.
 */
#include "platform/core/Objects.h"

#include "platform/io/Trace.h"
#include "platform/core/EngineCore.h"

namespace qm {

namespace {
// Builds inside a builder scope so the copy's components wake once it is complete.
Entity* Build(const Template& prefab, Transform* parent) {
  if (!prefab.valid()) {
    Trace::LogError("CloneTemplate: the template '" + prefab.path + "' does not exist");
    return nullptr;
  }
  Engine& e = Engine::Get();
  e.BeginBuild();
  // Stays null unless the build function returns an object; EndBuild is reached in that case too,
  // closing the scope opened above.
  Entity* go = nullptr;
  e.Guard(("building template " + prefab.path).c_str(), nullptr, [&] { go = prefab.build(parent); });
  if (go) go->name += "(Clone)";
  e.EndBuild();
  return go;
}
}  // namespace

Entity* CloneTemplate(const Template& prefab, Transform* parent, bool keepWorld) {
  if (!keepWorld || !parent) return Build(prefab, parent);
  // Built as a root first, so that it has its own world placement for SetParent to keep under the
  // new parent.
  Entity* go = Build(prefab, nullptr);
  if (go) go->transform()->SetParent(parent, true);
  return go;
}

Entity* CloneTemplate(const Template& prefab, Vec3 position, Quat rotation, Transform* parent) {
  Entity* go = Build(prefab, parent);
  if (go) {
    // Set after building, so these replace whatever placement the template gave its top object.
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
  }
  return go;
}

void Destroy(Object* obj) { Engine::Get().Destroy(obj, 0); }
void Destroy(Object* obj, float delay) { Engine::Get().Destroy(obj, delay); }
void KeepAcrossScenes(Entity* go) {
  if (go) Engine::Get().KeepAcrossScenes(go);
}

namespace detail {
void ForEachObject(bool includeHidden, const std::function<bool(Entity*)>& fn) {
  Engine::Get().ForEachObject(includeHidden, fn);
}
}  // namespace detail

}  // namespace qm
