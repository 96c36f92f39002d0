/*
 * Lets a driver read the record in memory, read the one on disk, and change single members in
 * memory. Each handler checks its arguments first and reports misuse as AutomationError. A change
 * made by `set` does not write the file, so `save` and `file` can give different answers.
 */
#include "framework/SaveCommands.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/JsonText.h"
#include "framework/SaveDataCom.h"
#include "platform/automation/Automation.h"

using namespace qm;

std::string SaveCommand(const std::vector<std::string>& args) {
  if (!args.empty()) throw AutomationError("usage: save");
  return IOHelper::SerializeObject(SaveDataCom::Instance());
}

std::string FileCommand(const std::vector<std::string>& args) {
  if (!args.empty()) throw AutomationError("usage: file");
  auto key = IOHelper::SaveKey();
  if (!key) throw AutomationError("the setting save_key is not usable");
  IOHelper::FinishWrites();  // the file as the last save point left it
  std::ifstream in(GetConst::SAVEDATA_FILENAME(), std::ios::binary);
  if (!in) return "null";
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    std::string plain = IOHelper::RijndaelDecrypt(ss.str(), *key);
    // Decryption may return without throwing and still yield text that is not JSON, so the result
    // is checked before it is handed out.
    if (nlohmann::ordered_json::accept(plain)) return plain;
  } catch (const SaveFormatError&) {
  }
  return "null";
}

std::string SetCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) throw AutomationError("usage: set MEMBER JSON-VALUE");
  std::string text = args[1];
  // Arguments after the first are joined again with single spaces, so a JSON value may contain
  // spaces: [1, and 2] become [1, 2].
  for (size_t i = 2; i < args.size(); ++i) text += " " + args[i];
  auto value = nlohmann::ordered_json::parse(text, nullptr, false);
  if (value.is_discarded()) throw AutomationError("not a JSON value: " + text);

  SaveDataCom& record = SaveDataCom::Instance();
  nlohmann::ordered_json j = record.ToJson();
  auto it = j.find(args[0]);
  // FromJson ignores unknown members, so without this check a misspelt name would seem to succeed
  // and change nothing.
  if (it == j.end()) throw AutomationError("the record has no member " + args[0]);
  *it = std::move(value);
  try {
    // The edited JSON is read into a new record before the assignment, so a value of the wrong
    // type leaves the current record untouched. The assignment keeps the same object, so
    // references from Instance stay valid.
    record = SaveDataCom::FromJson(j);
  } catch (const SaveFormatError& e) {
    throw AutomationError(e.what());
  }
  return "";
}

void RegisterSaveCommands() {
  Automation::RegisterCommand("save", SaveCommand);
  Automation::RegisterCommand("file", FileCommand);
  Automation::RegisterCommand("set", SetCommand);
}
