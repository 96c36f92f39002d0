// Components: the pieces of behaviour and data attached to a game object.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"

namespace qm {

class Entity;
class Transform;
class UiTransform;

class Component : public Object {
 public:
  Entity* entity() const { return go_; }
  Transform* transform() const;
  // The object's rect transform, or null for a plain transform.
  UiTransform* uiTransform() const;
  const std::string& name() const;
  bool HasTag(const std::string& tag) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class Entity;
  friend class Engine;
  Entity* go_ = nullptr;
};

// A component that can be switched on and off.
class Switchable : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

 private:
  friend class Engine;
  bool enabled_ = true;
};

}  // namespace qm
