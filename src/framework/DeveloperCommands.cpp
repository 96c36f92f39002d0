#include "framework/DeveloperCommands.h"

#include "framework/Move.h"
#include "framework/NavTest.h"
#include "framework/ScemeMove.h"
#include "platform/App.h"
#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

using qm::AutomationError;
using qm::Entity;

namespace {

constexpr const char* kUsage = "usage: devtool PATH ScemeMove|NavTest|Move [TARGET]";

Entity* ActiveObject(const std::string& path) {
  Entity* e = Entity::Find(path);
  if (!e) throw AutomationError("no active object " + path);
  return e;
}

}  // namespace

std::string DevtoolCommand(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3) throw AutomationError(kUsage);
  if (!qm::App::isDebugBuild()) throw AutomationError("developer components need the setting \"developer\"");
  const std::string& kind = args[1];
  const bool wantsTarget = kind == "NavTest";
  if (kind != "ScemeMove" && kind != "NavTest" && kind != "Move") throw AutomationError("unknown component " + kind);
  if (wantsTarget != (args.size() == 3)) throw AutomationError(kUsage);
  Entity* host = ActiveObject(args[0]);
  if (kind == "ScemeMove") {
    host->AddComponent<ScemeMove>();
  } else if (kind == "Move") {
    host->AddComponent<Move>();
  } else {
    Entity* target = ActiveObject(args[2]);
    auto* walker = host->GetComponent<qm::NavAgent>();
    if (!walker) throw AutomationError(args[0] + " has no navigation agent");
    auto* test = host->AddComponent<NavTest>();
    test->agent = walker;
    test->target = target->transform();
  }
  return "";
}

void RegisterDeveloperCommands() { qm::Automation::RegisterCommand("devtool", DevtoolCommand); }
