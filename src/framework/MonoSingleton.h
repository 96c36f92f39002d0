// Base of the components that exist once. The first T created claims the instance; a
// request before that takes a T found in the loaded scenes, or makes a host object named
// "Vantle Single of" + the full type name of T.
//
// Full type names are written the dotted way, namespace included: CompoundInterface::ObjectPool
// is "CompoundInterface.ObjectPool", PanelManager is "PanelManager".
//
// Subclasses that override OnCreate or OnAppQuit call the base versions.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Entity.h"
#include "platform/core/Script.h"
#include "platform/core/Objects.h"

// "PanelManager", "CompoundInterface.ObjectPool".
std::string SingletonTypeName(const std::type_info& type);
// "Vantle Single of" + SingletonTypeName(type).
std::string SingletonHostName(const std::type_info& type);

template <class T>
class MonoSingleton : public qm::Script {
 public:
  static T* Instance() {
    if (T* t = instance.get()) return t;
    T* found = qm::FindFirst<T>();
    if (!found) found = qm::Entity::Create(SingletonHostName(typeid(T)))->template Add<T>();
    instance = found;
    return found;
  }
  // The instance, without finding or making one.
  static T* Existing() { return instance.get(); }

  void OnCreate() override {
    if (!instance) instance = static_cast<T*>(this);
  }
  void OnAppQuit() override { instance = nullptr; }

 protected:
  static inline qm::Handle<T> instance;
};
