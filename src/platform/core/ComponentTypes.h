// Components made by type name: a factory keyed by text, for code that picks a kind of
// behaviour at run time ("AKEnemy", "KniefEnemy", ...). Kinds register once at start-up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Entity.h"

namespace qm {

struct ComponentTypes {
  using Maker = std::function<Component*(Entity&)>;

  static void Register(const std::string& typeName, Maker make);
  template <class T>
  static void Register(const std::string& typeName) {
    Register(typeName, [](Entity& e) -> Component* { return e.Add<T>(); });
  }
  [[nodiscard]] static bool Known(std::string_view typeName);
  // Adds a component of the named kind to `entity`; null (and an error line) when the
  // name is unknown.
  static Component* Add(Entity* entity, std::string_view typeName);
};

}  // namespace qm
