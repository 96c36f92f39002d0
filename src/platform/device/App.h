// The running application, the device and the screen.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

enum class NetReach { Offline, Carrier, LocalNetwork };

struct App {
  static inline int frameRateCap = -1;
  static inline bool runsUnfocused = false;
  static std::string dataFolder();
  static std::string version();
  // English name of the device language: "ChineseSimplified", "ChineseTraditional",
  // "English", "French", ... ("Unknown" when it cannot be told).
  static std::string deviceLanguage();
  static bool hasFocus();
  // Developer build: set by the "developer" setting.
  static bool isDeveloperBuild();
  // Asks the frame loop to stop after this frame (the quit handlers run first).
  static void Quit();
  // Reachable unless the "offline" setting is on or the driver said `net off`.
  static NetReach netReach();
  static void SetReachable(bool reachable);
  static void OpenAddress(const std::string& url);
  static const std::string& lastOpenedAddress();
  // Whether the game shows in a window (false headless, and with no engine running).
  [[nodiscard]] static bool hasWindow();
  // Writes the frame on screen as a PNG; false with `error` set when there is none to write.
  static bool SaveScreenshot(const std::string& path, std::string* error);

  // Start-up: the data folder (empty: the XDG data folder + "/quellmark") and the device
  // language (a language name such as "ChineseSimplified", or a locale such as "zh_CN";
  // empty: from the environment's locale).
  static void Configure(const std::string& dataPath, const std::string& language);
};

struct DeviceInfo {
  static std::string deviceId();
};

// The screen is the 1080 x 1920 portrait canvas.
struct Screen {
  static constexpr int width = 1080;
  static constexpr int height = 1920;
};

// Maps a locale name (zh_CN.UTF-8, zh-Hans, en_US, ...) to the language name above.
std::string LanguageNameFromLocale(const std::string& locale);
// Whether a language name ("English") or a locale ("zh_CN") names a language the device
// can report.
bool IsKnownLanguage(const std::string& nameOrLocale);
// The language names, comma-separated (for messages).
std::string KnownLanguageNames();

}  // namespace qm
