// A coin amount for a record that holds an int: truncated toward zero, held at the int's
// limits instead of overflowing; NaN gives 0.
#pragma once

#include <cmath>
#include <limits>

inline int SaturatingInt(double amount) {
  if (std::isnan(amount)) return 0;
  constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
  if (amount >= kMax) return std::numeric_limits<int>::max();
  if (amount <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(amount);
}
