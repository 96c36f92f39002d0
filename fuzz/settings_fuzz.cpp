// Fuzzes the settings file: the input is the text of the file named with --settings, read
// over the shipped settings as the game starts, then every value read the ways the game
// reads settings (text, switch, number, the save key, the attribution tokens).
//
// Checks besides the sanitizers: a file that is not a JSON object is refused with a
// reason and nothing else; a file that is one is taken member by member over the
// shipped values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/IOHelper.h"
#include "platform/io/Settings.h"
#include "services/AdjustEventID.h"

namespace {

std::string shipped;   // the game's own settings file
std::string userFile;  // the file given with --settings

void ReadEverything() {
  for (const auto& [key, value] : qm::Settings::all().items()) {
    (void)qm::Settings::GetString(key);
    (void)qm::Settings::GetBool(key, false);
    (void)qm::Settings::GetNumber(key, 0);
  }
  std::string why;
  if (!IOHelper::SaveKey(&why) && why.empty()) std::abort();
  for (const char* name : {"open", "guide_step", "ad", "DeepLink", "LogLevelUp"})
    (void)AdjustEventID::IsToken(qm::Settings::GetString(std::string("attribution_token_") + name, ""));
}

}  // namespace

extern char** environ;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Neither a user file nor the environment of this machine takes part.
  for (bool found = true; found;) {
    found = false;
    for (char** e = environ; e && *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("QUELLMARK_", 0) != 0) continue;
      unsetenv(entry.substr(0, entry.find('=')).c_str());
      found = true;
      break;
    }
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/qm-settings-fuzz-" + std::to_string(getpid());
  setenv("XDG_CONFIG_HOME", (dir + "/no-config").c_str(), 1);
  shipped = QM_ASSET_DIR "/settings.json";
  userFile = dir + ".json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  { std::ofstream(userFile, std::ios::binary | std::ios::trunc) << text; }
  std::string error;
  const bool loaded = qm::Settings::Load(shipped, userFile, &error);
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (loaded != (!parsed.is_discarded() && parsed.is_object())) std::abort();
  if (!loaded) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const auto& [key, value] : parsed.items())
    if (qm::Settings::all().at(key) != value) std::abort();
  ReadEverything();
  return 0;
}
