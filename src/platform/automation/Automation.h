// Commands that code outside the engine layer adds to the automation driver, by name.
// The driver answers a command nobody registered with a clear error.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace qm {

// Thrown by a command handler: the driver prints the message on stderr and exits 1.
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Automation {
  // `args` are the words after the command name. The result is printed as one line on
  // stdout when not empty (queries answer with a JSON object).
  using Command = std::function<std::string(const std::vector<std::string>& args)>;
  static void RegisterCommand(const std::string& name, Command handler);
  static const Command* Find(const std::string& name);

  // How the driver's `aim` turns the player's view so that the screen-centre ray passes
  // through a world point: the battle sets it to turn its own view angles. Without one, or
  // when it answers false (its view is gone), the object tagged "MainCamera" is turned
  // (pitch and yaw, no roll).
  using Aim = std::function<bool(Vec3 worldPoint)>;
  static void SetAimHook(Aim hook);
  static const Aim& aimHook();
};

}  // namespace qm
