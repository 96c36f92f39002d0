// The lucky wheel's video-spin pool: at most 3 spins, one back every 8 hours, stored as the
// moment the pool is full again.
#pragma once

#include <vector>

#include "platform/io/DateTime.h"

namespace wheel {

inline constexpr int kPeriod = 28800;  // seconds per spin
inline constexpr int kMaxTimes = 3;

// Missing spins for a time to full `d`: d / 8 h rounded up, never less than 1.
[[nodiscard]] int CheckTimes(qm::TimeSpan d);
// The time to the next spin: `d` less whole periods while it exceeds one.
[[nodiscard]] qm::TimeSpan CheckTime(qm::TimeSpan d);
// Spins available at `now`, kept within 0 to 3 whatever the clock did.
[[nodiscard]] int TimesAt(const qm::DateTime& fullAt, const qm::DateTime& now);
// The moment of a full pool, no later than an empty pool's refill from `now` (a clock set
// back leaves no more than three periods to wait).
[[nodiscard]] qm::DateTime ClampFullAt(const qm::DateTime& fullAt, const qm::DateTime& now);

// The draw: the first row whose running sum of weights reaches `getRan` (1 to 100), or -1.
[[nodiscard]] int DrawRow(const std::vector<int>& weights, int getRan);
// Lower edge of the landing range of `row` (each range is 56 degrees wide).
[[nodiscard]] float LandingMin(int row);

}  // namespace wheel
