/*
 * Holds the command table and the aim hook in function-local statics, built on first use, so
 * registering from another file's static initialiser works too.
 */
#include "platform/automation/Automation.h"

#include <map>

namespace qm {

namespace {
std::map<std::string, Automation::Command>& Commands() {
  static std::map<std::string, Automation::Command> c;
  return c;
}
Automation::Aim& AimHook() {
  static Automation::Aim hook;
  return hook;
}
}  // namespace

void Automation::SetAimHook(Aim hook) { AimHook() = std::move(hook); }
const Automation::Aim& Automation::aimHook() { return AimHook(); }

// Registering a name again replaces its handler.
void Automation::RegisterCommand(const std::string& name, Command handler) { Commands()[name] = std::move(handler); }

const Automation::Command* Automation::Find(const std::string& name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

}  // namespace qm
