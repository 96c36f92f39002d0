/*
 * Adds a driver command that switches to a scene by name through the scene loader.
 */
#include "scenes/SceneCommands.h"

#include <string>
#include <vector>

#include "platform/automation/Automation.h"
#include "platform/core/SceneLoader.h"

namespace game {

namespace {
std::string LoadCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) throw qm::AutomationError("usage: load SCENE");
  // Checked before loading, so an unknown name ends as a command error.
  if (!qm::SceneLoader::HasScene(args[0])) throw qm::AutomationError("no scene named \"" + args[0] + "\"");
  qm::SceneLoader::LoadScene(args[0]);
  return "";
}
}  // namespace

void RegisterSceneCommands() { qm::Automation::RegisterCommand("load", LoadCommand); }

}  // namespace game
