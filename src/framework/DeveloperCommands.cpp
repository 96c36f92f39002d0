/*
 * Handles the devtool command, which attaches a developer component to an active object.
 * Arguments, the developer setting and the component kind are checked before any object is looked
 * up, and each failure leaves by AutomationError.
 */
#include "framework/DeveloperCommands.h"

#include "framework/Move.h"
#include "framework/NavTest.h"
#include "framework/ScemeMove.h"
#include "platform/device/App.h"
#include "platform/automation/Automation.h"
#include "platform/Engine.h"
#include "platform/world/NavAgent.h"

using qm::AutomationError;
using qm::Entity;

namespace {

constexpr const char* kUsage = "usage: devtool PATH ScemeMove|NavTest|Move [TARGET]";

// Throws instead of returning null, so callers can use the result directly.
Entity* ActiveObject(const std::string& path) {
  Entity* e = Entity::Find(path);
  if (!e) throw AutomationError("no active object " + path);
  return e;
}

}  // namespace

std::string DevtoolCommand(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3) throw AutomationError(kUsage);
  if (!qm::App::isDeveloperBuild()) throw AutomationError("developer components need the setting \"developer\"");
  const std::string& kind = args[1];
  const bool wantsTarget = kind == "NavTest";
  if (kind != "ScemeMove" && kind != "NavTest" && kind != "Move") throw AutomationError("unknown component " + kind);
  // NavTest needs all three arguments and the other kinds exactly two, so a TARGET given with Move
  // is refused.
  if (wantsTarget != (args.size() == 3)) throw AutomationError(kUsage);
  Entity* host = ActiveObject(args[0]);
  if (kind == "ScemeMove") {
    host->Add<ScemeMove>();
  } else if (kind == "Move") {
    host->Add<Move>();
  } else {
    // Target and agent are both found before the component is added, so a failed command leaves
    // the host without a half-configured NavTest.
    Entity* target = ActiveObject(args[2]);
    auto* walker = host->Get<qm::NavAgent>();
    if (!walker) throw AutomationError(args[0] + " has no navigation agent");
    auto* test = host->Add<NavTest>();
    test->agent = walker;
    test->target = target->transform();
  }
  return "";
}

void RegisterDeveloperCommands() { qm::Automation::RegisterCommand("devtool", DevtoolCommand); }
