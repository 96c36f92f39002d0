// The automation driver's command for developer components, in a developer build only (the
// "developer" setting):
//   devtool PATH ScemeMove         the free camera, on the object at PATH
//   devtool PATH NavTest TARGET    walks the navigation agent at PATH to the object TARGET
//   devtool PATH Move              drifts the object at PATH forward
// PATH and TARGET name active objects (a path from a scene root, or a name).
#pragma once

#include <string>
#include <vector>

void RegisterDeveloperCommands();

// The handler, as registered (it throws AutomationError on bad input or without the setting).
std::string DevtoolCommand(const std::vector<std::string>& args);
