// The records of the event log, written as JSON with their members in declaration order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A launch or loading event: {"event": NeedSend}.
struct NeedSend {
  std::string name;
  std::string uid;
  std::string uid_field;
  std::string app_name;
  std::string phone_platform;
  int value = 0;
  int income = 0;
  std::optional<std::string> version;  // null until the manager has started
  int64_t created = 0;

  nlohmann::ordered_json ToJson() const;
};

// The stage record's custom part: no members, written as {}.
struct ZiDingYi {
  nlohmann::ordered_json ToJson() const;
};

// A level result: {"stage": Stage}.
struct Stage {
  std::string sid;
  std::string uid;
  std::string app_name;
  std::string uid_field;
  int64_t created = 0;
  std::string phone_platform;
  std::optional<std::string> stage_version;
  int time = 0;
  int result = 0;
  ZiDingYi custom;

  nlohmann::ordered_json ToJson() const;
};

// Online intervals: {"onlinedata": OnlineTimeLog}. Switched off.
struct OnlineTimeLog {
  std::vector<std::pair<int, int>> times;  // written as {"start": s, "end": e}, Unix seconds
  std::string app_name;
  std::string phone_platform;
  std::string uid;
  std::string uid_field;
  std::optional<std::string> version;
  int64_t created = 0;

  nlohmann::ordered_json ToJson() const;
};

// A single text; kept by the manager, read by nothing.
struct JsonType {
  std::string str;
};

// A holder of one list.
template <class T>
struct Serialization {
  std::vector<T> target;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  std::vector<T> ToList() const { return target; }
};

// Compact JSON text, UTF-8 as it is (invalid bytes replaced).
std::string EventLogJson(const nlohmann::ordered_json& j);
