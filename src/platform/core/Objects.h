// Making, finding and destroying objects.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Assets.h"

namespace qm {

// Runs the template's builder under `parent` (a scene root when null). The copy's name is
// the template's name followed by "(Clone)". With `keepWorld` the copy keeps the
// world placement the builder gave it; otherwise its local placement.
Entity* CloneTemplate(const Template& prefab, Transform* parent = nullptr, bool keepWorld = false);
Entity* CloneTemplate(const Template& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);

// Destroys an object (with its children) or a component at the end of the frame, or after
// `delay` game seconds.
void Destroy(Object* obj);
void Destroy(Object* obj, float delay);
// Keeps a root object (and its children) alive across scene loads.
void KeepAcrossScenes(Entity* go);

namespace detail {
void ForEachObject(bool includeHidden, const std::function<bool(Entity*)>& fn);
}

// First component of type T in the loaded scenes (active objects only unless asked).
template <class T>
T* FindFirst(bool includeHidden = false) {
  T* found = nullptr;
  detail::ForEachObject(includeHidden, [&](Entity* go) {
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (auto* b = dynamic_cast<Switchable*>(c.get()); b && !includeHidden && !b->enabled()) continue;
        found = t;
        return false;
      }
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> FindAll(bool includeHidden = false) {
  std::vector<T*> out;
  detail::ForEachObject(includeHidden, [&](Entity* go) {
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

// Components of type T that are enabled on active objects, in hierarchy order (the same
// order on every call while the tree does not change).
template <class T>
std::vector<T*> FindEnabled() {
  std::vector<T*> out;
  detail::ForEachObject(false, [&](Entity* go) {
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (auto* b = dynamic_cast<Switchable*>(c.get()); b && !b->enabled()) continue;
        out.push_back(t);
      }
    return true;
  });
  return out;
}

}  // namespace qm
