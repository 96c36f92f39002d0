/*
 * Converts the words of a driver command to numbers and frame counts, and reports bad input as a
 * DriverError.
 */
#include "platform/driver/DriverArgs.h"

#include <charconv>
#include <cmath>

#include "platform/driver/Driver.h"

namespace qm {

double ParseNumber(const std::string& s, const char* what) {
  double v = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  // std::from_chars does not accept a leading plus.
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  // p != e rejects trailing text such as "12px"; isfinite rejects "inf" and "nan", which
  // from_chars can read.
  if (ec != std::errc() || p != e || !std::isfinite(v)) throw DriverError(std::string("not a number for ") + what + ": " + s);
  return v;
}

int ParseCount(const std::string& s, const char* what) {
  double v = ParseNumber(s, what);
  if (v < 0 || v != std::floor(v) || v > 1e8) throw DriverError(std::string("not a frame count for ") + what + ": " + s);
  return static_cast<int>(v);
}

int FramesFor(double seconds) {
  if (seconds < 0 || seconds > 1e7) throw DriverError("seconds out of range");
  // Rounds up, so 0.51 s (30.6) runs 31 frames. Taking off 1e-6 keeps a product a hair above 30
  // from becoming 31.
  return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

void Need(const std::vector<std::string>& args, size_t n, const char* usage) {
  if (args.size() != n) throw DriverError(std::string("usage: ") + usage);
}

}  // namespace qm
