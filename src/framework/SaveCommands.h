// Automation driver commands for the player record:
//   save                  the in-memory record's JSON text
//   file                  the save file's decoded JSON text, or null
//   set MEMBER JSON-VALUE sets one member of the in-memory record
#pragma once

#include <string>
#include <vector>

void RegisterSaveCommands();

// The handlers, as registered (they throw AutomationError on bad input).
std::string SaveCommand(const std::vector<std::string>& args);
std::string FileCommand(const std::vector<std::string>& args);
std::string SetCommand(const std::vector<std::string>& args);
