/*
 * Records each event twice: in a memory list that tracked() exposes and as a line in a file under
 * App::dataFolder(). Reset, which is also registered with RunState, clears the list and leaves the
 * file alone.
 */
#include "platform/device/AttributionSdk.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device/App.h"
#include "platform/core/KeepLatest.h"
#include "platform/core/RunState.h"

namespace qm {

namespace {
std::vector<AttributionEvent>& Tracked() {
  static std::vector<AttributionEvent> t;
  return t;
}
const RunState::Registrar kClearAttributionAtStart{[] { AttributionSdk::Reset(); }};
}  // namespace

void AttributionSdk::TrackEvent(const AttributionEvent& e) {
  KeepLatest(Tracked(), kMaxTracked);
  Tracked().push_back(e);
  nlohmann::ordered_json line;
  line["token"] = e.token;
  line["name"] = e.name;
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  // A pair becomes a two-element array, so repeated keys survive, which an object would merge.
  for (auto& [k, v] : e.params) params.push_back({k, v});
  line["params"] = params;
  std::string dir = App::dataFolder();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::ofstream out(dir + "/attribution.jsonl", std::ios::app);
  // The replace handler substitutes invalid UTF-8, where the default one would throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

const std::vector<AttributionEvent>& AttributionSdk::tracked() { return Tracked(); }
void AttributionSdk::Reset() { Tracked().clear(); }

}  // namespace qm
