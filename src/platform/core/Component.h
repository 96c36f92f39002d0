// Components: what an entity carries: its behaviour (scripts) and its data (shapes, pictures, sounds).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace qm {

class Engine;
class Entity;
class Script;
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

  template <class T> T* Get() const;
  template <class T> T* GetInTree(bool includeHidden = false) const;
  template <class T> T* GetUpward() const;
  template <class T> std::vector<T*> GetAll() const;
  template <class T> std::vector<T*> GetAllInTree(bool includeHidden = false) const;

 protected:
  // Typed hooks: the engine calls OnAdded when the component joins its object (before its
  // OnCreate) and OnRemoved when it leaves (after its OnDestroy). A component that belongs
  // to a subsystem registers there and unregisters; overrides call their base first.
  virtual void OnAdded(Engine& engine);
  virtual void OnRemoved(Engine& engine);
  // The Entity::Kind bits of the interface component this is, so passes skip other objects.
  virtual unsigned kinds() const { return 0; }

 private:
  friend class Entity;
  friend class Engine;
  // This as a behaviour, or null: the lifecycle asks it without casting.
  virtual Script* AsScript() { return nullptr; }
  Entity* go_ = nullptr;
};

// A component that can be switched on and off.
class Switchable : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool enabledAndShown() const;

 private:
  friend class Engine;
  bool enabled_ = true;
};

}  // namespace qm
