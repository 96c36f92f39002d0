// Making, finding and destroying objects.
#pragma once

#include <functional>
#include <vector>

#include "platform/Entity.h"
#include "platform/Math.h"
#include "platform/Assets.h"

namespace qm {

// Runs the template's builder under `parent` (a scene root when null). The copy's name is
// the template's name followed by "(Clone)". With `worldPositionStays` the copy keeps the
// world placement the builder gave it; otherwise its local placement.
Entity* CloneTemplate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
Entity* CloneTemplate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);

// Destroys an object (with its children) or a component at the end of the frame, or after
// `delay` game seconds.
void Destroy(Object* obj);
void Destroy(Object* obj, float delay);
// Keeps a root object (and its children) alive across scene loads.
void KeepAcrossScenes(Entity* go);

namespace detail {
void ForEachObject(bool includeInactive, const std::function<bool(Entity*)>& fn);
}

// First component of type T in the loaded scenes (active objects only unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  detail::ForEachObject(includeInactive, [&](Entity* go) {
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (auto* b = dynamic_cast<Switchable*>(c.get()); b && !includeInactive && !b->enabled()) continue;
        found = t;
        return false;
      }
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  detail::ForEachObject(includeInactive, [&](Entity* go) {
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

// Components of type T that are enabled on active objects, in hierarchy order (the same
// order on every call while the tree does not change).
template <class T>
std::vector<T*> FindActive() {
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
