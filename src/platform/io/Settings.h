// The values the game calls settings (save key, addresses, SDK keys and tokens).
//
// Read from assets/settings.json; then, member by member, from the user file
// ($XDG_CONFIG_HOME/quellmark/settings.json or ~/.config/quellmark/settings.json), from the
// file given with --settings, and from environment variables QUELLMARK_<KEY> (the key in
// upper case, e.g. QUELLMARK_EVENT_LOG_URL). Values are never written to the console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace qm {

struct Settings {
  // Loads the layers above; `extraFile` may be empty. Returns false with `error` set when
  // a file exists but is not a JSON object.
  static bool Load(const std::string& assetsFile, const std::string& extraFile, std::string* error);
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, const std::string& fallback);
  static bool GetBool(std::string_view key, bool fallback);
  static double GetNumber(std::string_view key, double fallback);
  // Overrides one value for the rest of the run (tests and the driver).
  static void Set(std::string_view key, nlohmann::json value);
  static const nlohmann::json& all();
};

}  // namespace qm
