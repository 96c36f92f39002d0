/*
 * Answers questions about the application's surroundings from one function-local AppState that the
 * setters write and the getters read. An unset field (an empty string, or -1 for reachability)
 * sends a getter on to the environment, the settings or a fixed default, so the getters also work
 * before Configure is called. Calls that need the engine fetch it through Engine::TryGet and have
 * an answer ready for null. The device id lives in a text file in the data folder and is cached
 * together with that folder's path.
 */
#include "platform/device/App.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "platform/core/EngineCore.h"
#include "platform/io/Settings.h"

#ifndef QM_VERSION
#define QM_VERSION "0.0.0"
#endif

namespace qm {

namespace {
struct AppState {
  std::string dataPath;
  std::string language;
  std::string lastUrl;
  // Becomes 0 or 1 once SetReachable runs; nothing here puts it back to -1, so the setting no
  // longer counts after that.
  int reachable = -1;  // -1: from the settings
};
AppState& AppShared() {
  static AppState s;
  return s;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string DefaultDataPath() {
  std::string xdg = Env("XDG_DATA_HOME");
  // Env gives "" for unset and empty alike, so an empty XDG_DATA_HOME is skipped too. HOME=/home/u
  // leads to /home/u/.local/share/quellmark; with neither variable the folder is ./quellmark,
  // relative to the working directory.
  if (!xdg.empty()) return xdg + "/quellmark";
  std::string home = Env("HOME");
  return (home.empty() ? std::string(".") : home + "/.local/share") + "/quellmark";
}

// Tells "de" or "zh-Hans" from "English" or "Thai": a separator marks a locale, and so does a
// lower-case start in at most three characters. None of the built-in names contains a separator; a
// new one that did would be read as a locale.
bool LooksLikeLocale(const std::string& s) {
  if (s.find('_') != std::string::npos || s.find('-') != std::string::npos || s.find('.') != std::string::npos)
    return true;
  return s.size() <= 3 && !s.empty() && std::islower(static_cast<unsigned char>(s[0]));
}

const std::map<std::string, std::string>& LanguageCodes() {
  static const std::map<std::string, std::string> names = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
      {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
      {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
      {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
      {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
      {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
      {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},
      {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"},
      {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
      {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
      {"hi", "Hindi"}};
  return names;
}

std::vector<std::string> LanguageNames() {
  std::vector<std::string> out = {"ChineseSimplified", "ChineseTraditional", "Chinese"};
  // The codes nb and no share the name Norwegian, hence the duplicate check.
  for (const auto& [code, name] : LanguageCodes())
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  // The three Chinese names keep their place in front; the sort starts behind them.
  std::sort(out.begin() + 3, out.end());
  return out;
}
}  // namespace

std::string LanguageNameFromLocale(const std::string& locale) {
  std::string l;
  for (char c : locale) {
    if (c == '.' || c == '@') break;
    // Lower case and '_' give one spelling to compare: zh-Hant-TW becomes zh_hant_tw, and
    // de_DE.UTF-8 was already cut at the dot to de_de.
    l += static_cast<char>(std::tolower(static_cast<unsigned char>(c == '-' ? '_' : c)));
  }
  if (l.empty() || l == "c" || l == "posix") return "English";
  std::string lang = l.substr(0, l.find('_'));
  std::string rest = l.size() > lang.size() ? l.substr(lang.size() + 1) : "";
  if (lang == "zh") {
    // rfind with position 0 can match only at the start, so it is a prefix test: a rest of
    // "hant_tw" counts as Traditional. A bare "zh" or another region ends up as plain "Chinese".
    if (rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0) return "ChineseTraditional";
    if (rest == "cn" || rest == "sg" || rest.rfind("hans", 0) == 0) return "ChineseSimplified";
    return "Chinese";
  }
  auto it = LanguageCodes().find(lang);
  return it == LanguageCodes().end() ? "Unknown" : it->second;
}

bool IsKnownLanguage(const std::string& nameOrLocale) {
  // A locale needs only a mapped language code, whatever its region; a name must match the list
  // exactly, including case.
  if (LooksLikeLocale(nameOrLocale)) return LanguageNameFromLocale(nameOrLocale) != "Unknown";
  const std::vector<std::string> names = LanguageNames();
  return std::find(names.begin(), names.end(), nameOrLocale) != names.end();
}

std::string KnownLanguageNames() {
  std::string out;
  for (const std::string& name : LanguageNames()) out += (out.empty() ? "" : ", ") + name;
  return out;
}

void App::Configure(const std::string& dataPath, const std::string& language) {
  AppShared().dataPath = dataPath;
  AppShared().language = language;
}

std::string App::dataFolder() {
  return AppShared().dataPath.empty() ? DefaultDataPath() : AppShared().dataPath;
}

std::string App::version() { return QM_VERSION; }

std::string App::deviceLanguage() {
  const std::string& l = AppShared().language;
  // A configured name is returned as it stands; IsKnownLanguage is the check against the list.
  if (!l.empty()) return LooksLikeLocale(l) ? LanguageNameFromLocale(l) : l;
  // The first non-empty variable decides, even over a more telling later one: LC_ALL=C gives
  // English although LANG=fr_FR.UTF-8.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string v = Env(var);
    if (!v.empty()) return LanguageNameFromLocale(v);
  }
  return "English";
}

bool App::hasFocus() {
  Engine* e = Engine::TryGet();
  return e ? e->hasFocus() : true;
}

bool App::isDeveloperBuild() { return Settings::GetBool("developer", false); }

void App::Quit() {
  if (Engine* e = Engine::TryGet()) e->RequestQuit();
}

NetReach App::netReach() {
  bool on = AppShared().reachable >= 0 ? AppShared().reachable == 1 : !Settings::GetBool("offline", false);
  return on ? NetReach::LocalNetwork : NetReach::Offline;
}

void App::SetReachable(bool reachable) { AppShared().reachable = reachable ? 1 : 0; }

void App::OpenAddress(const std::string& url) {
  // Stored before the engine is looked up, so lastOpenedAddress reports the address even when no
  // engine runs.
  AppShared().lastUrl = url;
  if (Engine* e = Engine::TryGet()) e->backend().OpenAddress(url);
}

const std::string& App::lastOpenedAddress() { return AppShared().lastUrl; }

bool App::hasWindow() {
  Engine* e = Engine::TryGet();
  return e && !e->backend().isHeadless();
}

bool App::SaveScreenshot(const std::string& path, std::string* error) {
  if (Engine* e = Engine::TryGet()) return e->backend().Screenshot(path, error);
  if (error) *error = "no engine is running";
  return false;
}

std::string DeviceInfo::deviceId() {
  static std::string cached;
  static std::string cachedFor;
  std::string dir = App::dataFolder();
  // The folder is part of the cache key: after Configure names another folder, the id is looked up
  // there again.
  if (!cached.empty() && cachedFor == dir) return cached;
  std::string file = dir + "/device-id";
  std::ifstream in(file);
  std::string id;
  // A missing or empty file, or a first word of another length, falls through to a new id that
  // replaces the file's content.
  if (in >> id && id.size() == 32) {
    cached = id;
    cachedFor = dir;
    return id;
  }
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  id.clear();
  for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
  // Errors go to ec instead of being thrown. If the folder or file cannot be written, the id is
  // still returned and cached for this run.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::ofstream out(file, std::ios::trunc);
  out << id << "\n";
  cached = id;
  cachedFor = dir;
  return id;
}

}  // namespace qm
