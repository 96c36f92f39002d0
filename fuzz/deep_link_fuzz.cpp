// Fuzzes the deep link: the input is the address the game is launched with, received as
// the launch bridge hands it over, reported to the attribution stand-in and kept in the
// player record.
//
// Checks besides the sanitizers: the console line shows the address as printable UTF-8
// without control characters, cut at the length the game keeps, and a plain address as it
// stands; an address the game takes
// is reported once as it stands (the attribution line reads back as JSON holding it) and
// kept in the record, which writes and reads back with it; any other address changes
// nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "platform/device/App.h"
#include "platform/device/AttributionSdk.h"
#include "platform/io/Settings.h"
#include "platform/io/Trace.h"
#include "services/DeepLink.h"

namespace {

std::string dataDir;
std::string key;

bool IsUtf8WithoutControls(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return false;
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) return false;  // C1 controls
    i += n;
  }
  return true;
}

// The JSON writer refuses any text that is not valid UTF-8 (overlong forms, surrogates).
bool StrictUtf8(const std::string& s) {
  try {
    (void)nlohmann::json(s).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

bool PlainAscii(const std::string& s) {
  for (char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

std::string AttributionFile() { return dataDir + "/attribution.jsonl"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* tmp = std::getenv("TMPDIR");
  dataDir = std::string(tmp && *tmp ? tmp : "/tmp") + "/qm-deep-link-fuzz-" + std::to_string(getpid());
  std::filesystem::create_directories(dataDir);
  qm::App::Configure(dataDir, "English");
  std::string error;
  if (!qm::Settings::Load(QM_ASSET_DIR "/settings.json", "", &error)) std::abort();
  key = qm::Settings::GetString("save_key", "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string uri(reinterpret_cast<const char*>(data), size);

  const std::string shown = DeepLink::Printable(uri);
  if (!IsUtf8WithoutControls(shown) || !StrictUtf8(shown)) std::abort();
  if (shown.size() > 4 * DeepLink::kMaxUriBytes + 3) std::abort();
  if (uri.size() <= DeepLink::kMaxUriBytes && PlainAscii(uri) && shown != uri) std::abort();

  SaveDataCom& record = SaveDataCom::Instance();
  record.DeepLinkUri = "";
  const size_t reported = qm::AttributionSdk::tracked().size();
  DeepLink link;
  link.ReceiveURI(uri);
  qm::Console::Clear();

  const bool taken = qm::AttributionSdk::tracked().size() != reported;
  if (!taken) {
    if (*record.DeepLinkUri != "") std::abort();
    return 0;
  }
  if (*record.DeepLinkUri != uri) std::abort();
  // The attribution line names the address as it stands.
  std::ifstream in(AttributionFile());
  std::string line;
  if (!std::getline(in, line)) std::abort();
  const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
  if (event.is_discarded() || event["params"].back() != nlohmann::json::array({"link", uri})) std::abort();
  in.close();
  std::filesystem::remove(AttributionFile());
  qm::AttributionSdk::Reset();

  // The record keeps it across a save and a new launch; the same address again is not
  // reported twice.
  const SaveDataCom again = IOHelper::DecodeSaveText(IOHelper::EncodeSaveText(record, key), key);
  if (again.DeepLinkUri != record.DeepLinkUri) std::abort();
  link.ReceiveURI(uri);
  if (!qm::AttributionSdk::tracked().empty()) std::abort();
  qm::Console::Clear();
  return 0;
}
