/*
 * Finds an object by name and offers the message to each of its components that can receive
 * messages.
 */
#include "platform/core/Messages.h"

#include "platform/core/Entity.h"

namespace qm {

bool SendMessageTo(const std::string& objectName, const std::string& method, const std::string& argument) {
  Entity* go = Entity::Find(objectName);
  if (!go) return false;
  bool taken = false;
  // Handles, not pointers: a handler may change the component list during the loop, and a
  // component gone by then reads null and is skipped.
  std::vector<Handle<Component>> comps;
  for (auto& c : go->components()) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (auto* r = dynamic_cast<MessageReceiver*>(h.get())) taken = r->OnMessage(method, argument) || taken;
  return taken;
}

}  // namespace qm
