// The game's random source; seeded from the command line for repeatable runs.
#pragma once

#include <cstdint>

namespace qm {

struct Random {
  static void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Fraction in [0, 1).
  static float value();
};

}  // namespace qm
