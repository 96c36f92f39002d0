/*
 * Keeps one table from type name to maker function and builds components from it on request.
 */
#include "platform/core/ComponentTypes.h"

#include <map>

#include "platform/core/Entity.h"
#include "platform/io/Trace.h"

namespace qm {

namespace {
std::map<std::string, ComponentTypes::Maker, std::less<>>& Makers() {
  // Built at first use, so registering from another file's static initialiser works in whatever
  // order those run.
  static std::map<std::string, ComponentTypes::Maker, std::less<>> makers;
  return makers;
}
}  // namespace

// Registering a name again replaces its maker.
void ComponentTypes::Register(const std::string& typeName, Maker make) { Makers()[typeName] = std::move(make); }

bool ComponentTypes::Known(std::string_view typeName) { return Makers().find(typeName) != Makers().end(); }

Component* ComponentTypes::Add(Entity* entity, std::string_view typeName) {
  auto it = Makers().find(typeName);
  // A null entity ends here too, with the same error line.
  if (!entity || it == Makers().end()) {
    Trace::LogError("ComponentTypes: no kind named '" + std::string(typeName) + "'");
    return nullptr;
  }
  return it->second(*entity);
}

}  // namespace qm
