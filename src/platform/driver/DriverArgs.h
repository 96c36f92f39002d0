// Reading the arguments of driver commands; each failure throws DriverError.
#pragma once

#include <string>
#include <vector>

namespace qm {

// A finite number; a leading '+' is allowed.
double ParseNumber(const std::string& s, const char* what);
// A whole number of frames, 0 to 1e8.
int ParseCount(const std::string& s, const char* what);
// The frames of a span of game time at 60 frames per second.
int FramesFor(double seconds);
// Exactly `n` arguments, or "usage: " + usage.
void Need(const std::vector<std::string>& args, size_t n, const char* usage);

}  // namespace qm
