// Console lines. The game's logger can be switched off (the merge board does so at its
// start); lines are kept in memory for the automation driver.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class LineKind { Log, Warning, Error, Exception };

struct LogLine {
  LineKind type;
  std::string text;
};

struct Trace {
  static void Log(std::string_view msg);
  static void LogWarning(std::string_view msg);
  static void LogError(std::string_view msg);
  // Engine reports (an exception that left a callback): kept and echoed even while the
  // game's logger is off.
  static void LogException(std::string_view msg);
  // Errors that lose the player's data (a save not written, a save set aside): kept as
  // errors and always written to stderr, whatever the logger switch and the echo.
  static void LogCritical(std::string_view msg);

  static bool loggerEnabled();
  static void SetLoggerEnabled(bool on);
};

// The in-memory console.
struct Console {
  // Lines since the previous call.
  static std::vector<LogLine> TakeNew();
  static const std::vector<LogLine>& all();
  static void Clear();
  // Echo every kept line to stderr.
  static void SetEcho(bool on);
};

}  // namespace qm
