// Stand-in of the attribution SDK: events by six-character token with callback parameters.
// Every tracked event is kept in memory and appended as one JSON line to
// <data folder>/attribution.jsonl.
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
  static void TrackEvent(const AttributionEvent& e);
  static const std::vector<AttributionEvent>& tracked();
  static void Reset();
};

}  // namespace qm
