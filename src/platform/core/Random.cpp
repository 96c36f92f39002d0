/*
 * Draws every number from one generator shared by the process, which starts from a random device
 * until Seed gives it a fixed start.
 */
#include "platform/core/Random.h"

#include <random>

namespace qm {

namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns before drawing, so it leaves the sequence untouched. It also guarantees
  // the distribution below, whose bounds are both inclusive, a valid interval.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<double> d(0.0, 1.0);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * d(Gen()));
}

float Random::value() {
  // 24 random bits give every float in [0, 1) a step of 2^-24, never 1.
  return static_cast<float>(Gen()() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace qm
