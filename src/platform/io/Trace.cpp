/*
 * Collects log lines in one shared buffer of limited length and copies some of them to stderr.
 * Trace's logging calls end in Keep, which makes room, appends the line and decides on the copy.
 * Console reads the same buffer, where a mark separates the lines already taken from the new ones.
 */
#include "platform/io/Trace.h"

#include <cstdio>
#include <deque>

#include "platform/core/KeepLatest.h"

namespace qm {

namespace {
constexpr size_t kMaxLines = 20000;

struct ConsoleState {
  std::vector<LogLine> lines;
  size_t taken = 0;  // lines already handed out by TakeNew
  bool enabled = true;
  bool echo = false;
};
ConsoleState& ConsoleShared() {
  static ConsoleState s;
  return s;
}

void Keep(LineKind type, std::string_view msg, bool toStderr = false) {
  ConsoleState& s = ConsoleShared();
  const size_t drop = KeepLatest(s.lines, kMaxLines);
  // The mark moves down with the lines: with 5 taken and 3 dropped it becomes 2, with 8 dropped it
  // stops at 0.
  s.taken = s.taken > drop ? s.taken - drop : 0;
  s.lines.push_back({type, std::string(msg)});
  if (s.echo || toStderr || type == LineKind::Exception) {
    // Indexed by LineKind, so the order must follow the enum.
    static const char* tags[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", tags[static_cast<int>(type)], static_cast<int>(msg.size()), msg.data());
  }
}
}  // namespace

void Trace::Log(std::string_view msg) {
  if (ConsoleShared().enabled) Keep(LineKind::Log, msg);
}
void Trace::LogWarning(std::string_view msg) {
  if (ConsoleShared().enabled) Keep(LineKind::Warning, msg);
}
void Trace::LogError(std::string_view msg) {
  if (ConsoleShared().enabled) Keep(LineKind::Error, msg);
}
void Trace::LogException(std::string_view msg) { Keep(LineKind::Exception, msg); }
void Trace::LogCritical(std::string_view msg) { Keep(LineKind::Error, msg, true); }
bool Trace::loggerEnabled() { return ConsoleShared().enabled; }
void Trace::SetLoggerEnabled(bool on) { ConsoleShared().enabled = on; }

std::vector<LogLine> Console::TakeNew() {
  ConsoleState& s = ConsoleShared();
  std::vector<LogLine> out(s.lines.begin() + static_cast<long>(s.taken), s.lines.end());
  s.taken = s.lines.size();
  return out;
}
const std::vector<LogLine>& Console::all() { return ConsoleShared().lines; }
void Console::Clear() {
  ConsoleShared().lines.clear();
  // A mark left above zero would start TakeNew past the end of the emptied buffer.
  ConsoleShared().taken = 0;
}
void Console::SetEcho(bool on) { ConsoleShared().echo = on; }

}  // namespace qm
