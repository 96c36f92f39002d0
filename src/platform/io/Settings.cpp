/*
 * Builds one process-wide JSON object of settings from several layers and answers typed lookups on
 * it. Load empties the object, merges the files and then the environment, so a later layer
 * replaces a key set by an earlier one. The getters read that object at the time of the call and
 * fall back when a key is absent or has an unsuitable type. A value given to Set is lost if Load
 * runs after it.
 */
#include "platform/io/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

extern char** environ;

namespace qm {

namespace {
nlohmann::json& Values() {
  static nlohmann::json v = nlohmann::json::object();
  return v;
}

// Merges the members of the JSON object in `path` into the values; a missing file is fine.
bool MergeFile(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) return true;
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions switched off, bad JSON comes back as a discarded value, so a syntax error or
  // an empty file is reported the same way as a valid array.
  nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "settings file " + path + " is not a JSON object";
    return false;
  }
  // The merge is one level deep: an object or array under a key is replaced whole, not combined
  // with the earlier one.
  for (auto& [k, v] : j.items()) Values()[k] = v;
  return true;
}

void MergeEnvironment() {
  static const std::string prefix = "QUELLMARK_";
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    if (entry.rfind(prefix, 0) != 0) continue;
    // The first '=' ends the name, so the value may hold more of them.
    size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    std::string key = entry.substr(prefix.size(), eq - prefix.size());
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string value = entry.substr(eq + 1);
    nlohmann::json& slot = Values()[key];
    // Indexing created a missing key as null. A new key or a string takes the text as it stands;
    // any other type takes the parsed form: over the number 5, "12" becomes the number 12 and
    // "abc" a string.
    if (slot.is_string() || slot.is_null()) {
      slot = value;
    } else {
      nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
      slot = parsed.is_discarded() ? nlohmann::json(value) : parsed;
    }
  }
}

std::string UserFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An empty variable counts as unset. Without HOME as well, the path is empty and Load skips the
  // user layer.
  if (xdg && *xdg) return std::string(xdg) + "/quellmark/settings.json";
  const char* home = std::getenv("HOME");
  return home ? std::string(home) + "/.config/quellmark/settings.json" : std::string();
}
}  // namespace

bool Settings::Load(const std::string& assetsFile, const std::string& extraFile, std::string* error) {
  Values() = nlohmann::json::object();
  if (!MergeFile(assetsFile, error)) return false;
  std::string user = UserFile();
  if (!user.empty() && !MergeFile(user, error)) return false;
  if (!extraFile.empty()) {
    // MergeFile accepts a missing file, but one asked for by name must be readable, hence the
    // separate test.
    std::ifstream probe(extraFile);
    if (!probe) {
      if (error) *error = "settings file " + extraFile + " cannot be read";
      return false;
    }
    if (!MergeFile(extraFile, error)) return false;
  }
  MergeEnvironment();
  return true;
}

std::optional<std::string> Settings::GetString(std::string_view key) {
  auto it = Values().find(std::string(key));
  if (it == Values().end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::string Settings::GetString(std::string_view key, const std::string& fallback) {
  return GetString(key).value_or(fallback);
}

// Words match in lower case only: "True" gives the fallback, and so does a number.
bool Settings::GetBool(std::string_view key, bool fallback) {
  auto it = Values().find(std::string(key));
  if (it == Values().end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
    if (s == "0" || s == "false" || s == "no" || s == "off") return false;
  }
  return fallback;
}

double Settings::GetNumber(std::string_view key, double fallback) {
  auto it = Values().find(std::string(key));
  return it != Values().end() && it->is_number() ? it->get<double>() : fallback;
}

void Settings::Set(std::string_view key, nlohmann::json value) { Values()[std::string(key)] = std::move(value); }

const nlohmann::json& Settings::all() { return Values(); }

}  // namespace qm
