/*
 * Turns the stored full moment into spins left and waiting time, and a draw into a row and its
 * angle. It keeps no state; callers pass in the time and the random number.
 */
#include "panels/wheel/WheelPool.h"

#include <algorithm>
#include <array>

namespace wheel {

namespace {
const qm::TimeSpan kPeriodSpan = qm::TimeSpan::FromSeconds(kPeriod);
constexpr std::array<float, 6> kMinEuler = {-27.6f, 31.6f, 91.6f, 151.6f, 211.6f, 271.6f};
}  // namespace

int CheckTimes(qm::TimeSpan d) {
  // Starts at one, so even a zero span counts as a missing spin; 8 hours give 1 and 20 hours give
  // 3.
  int times = 1;
  for (qm::TimeSpan left = d; left > kPeriodSpan; left = left - kPeriodSpan) ++times;
  return times;
}

qm::TimeSpan CheckTime(qm::TimeSpan d) {
  while (d > kPeriodSpan) d = d - kPeriodSpan;
  return d;
}

int TimesAt(const qm::DateTime& fullAt, const qm::DateTime& now) {
  const int times = fullAt < now ? kMaxTimes : kMaxTimes - CheckTimes(fullAt - now);
  return std::clamp(times, 0, kMaxTimes);
}

qm::DateTime ClampFullAt(const qm::DateTime& fullAt, const qm::DateTime& now) {
  const qm::DateTime latest = now + qm::TimeSpan::FromSeconds(static_cast<double>(kPeriod) * kMaxTimes);
  return fullAt > latest ? latest : fullAt;
}

int DrawRow(const std::vector<int>& weights, int getRan) {
  int totalAdd = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    totalAdd += weights[i];
    if (totalAdd >= getRan) return static_cast<int>(i);
  }
  return -1;
}

// Rows run against the angles: row 2 reads entry 4, 211.6.
float LandingMin(int row) { return kMinEuler[static_cast<size_t>(row == 0 ? 0 : 6 - row)]; }

}  // namespace wheel
