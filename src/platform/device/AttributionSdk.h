// Stand-in of the attribution SDK: events by six-character token with callback parameters.
// Every tracked event is appended as one JSON line to <data folder>/attribution.jsonl; the
// latest ones (up to kMaxTracked) are also kept in memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qm {

struct AttributionEvent {
  explicit AttributionEvent(std::string token, std::string name = {}) : token(std::move(token)), name(std::move(name)) {}
  void AddCallbackParameter(const std::string& key, const std::string& value) { params.emplace_back(key, value); }
  std::string token;
  std::string name;  // what the game calls the event, for the record only
  std::vector<std::pair<std::string, std::string>> params;
};

struct AttributionSdk {
  static constexpr size_t kMaxTracked = 256;

  static void TrackEvent(const AttributionEvent& e);
  // The latest events, oldest first.
  static const std::vector<AttributionEvent>& tracked();
  static void Reset();
};

}  // namespace qm
