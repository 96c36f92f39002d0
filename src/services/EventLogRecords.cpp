/*
 * Turns the event-log records into JSON and then text. The ordered JSON type keeps members in the
 * order they are assigned, so moving a line in a ToJson changes the output.
 */
#include "services/EventLogRecords.h"

#include <nlohmann/json.hpp>

namespace {
// An unset text becomes null, whereas an empty one stays "".
nlohmann::ordered_json TextOrNull(const std::optional<std::string>& s) {
  return s ? nlohmann::ordered_json(*s) : nlohmann::ordered_json(nullptr);
}
}  // namespace

nlohmann::ordered_json NeedSend::ToJson() const {
  nlohmann::ordered_json j;
  j["name"] = name;
  j["uid"] = uid;
  j["uid_field"] = uid_field;
  j["app_name"] = app_name;
  j["phone_platform"] = phone_platform;
  j["value"] = value;
  j["income"] = income;
  j["version"] = TextOrNull(version);
  j["created"] = created;
  return j;
}

// A default-made JSON value would be written as null; object() gives {}.
nlohmann::ordered_json ZiDingYi::ToJson() const { return nlohmann::ordered_json::object(); }

nlohmann::ordered_json Stage::ToJson() const {
  nlohmann::ordered_json j;
  j["sid"] = sid;
  j["uid"] = uid;
  j["app_name"] = app_name;
  j["uid_field"] = uid_field;
  j["created"] = created;
  j["phone_platform"] = phone_platform;
  j["stage_version"] = TextOrNull(stage_version);
  j["time"] = time;
  j["result"] = result;
  j["custom"] = custom.ToJson();
  return j;
}

nlohmann::ordered_json OnlineTimeLog::ToJson() const {
  nlohmann::ordered_json j;
  // Made an array up front so that an empty `times` is written as [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [start, end] : times) {
    nlohmann::ordered_json entry;
    entry["start"] = start;
    entry["end"] = end;
    list.push_back(entry);
  }
  j["times"] = list;
  j["app_name"] = app_name;
  j["phone_platform"] = phone_platform;
  j["uid"] = uid;
  j["uid_field"] = uid_field;
  j["version"] = TextOrNull(version);
  j["created"] = created;
  return j;
}

std::string EventLogJson(const nlohmann::ordered_json& j) {
  // The -1 keeps the text on one line and `false` leaves non-ASCII characters unescaped. With
  // `replace`, invalid UTF-8 turns into U+FFFD, where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
