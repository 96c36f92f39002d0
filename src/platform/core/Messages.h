// Messages addressed to an object by name, as platform bridges deliver them.
#pragma once

#include <string>

namespace qm {

// A component that accepts messages by method name.
struct MessageReceiver {
  virtual ~MessageReceiver() = default;
  // Returns true when the method is one of its own.
  virtual bool OnMessage(const std::string& method, const std::string& argument) = 0;
};

// Delivers to the components of the active object named `objectName`; false when nothing
// took the message.
bool SendMessageTo(const std::string& objectName, const std::string& method, const std::string& argument);

}  // namespace qm
