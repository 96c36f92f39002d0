/*
 * Turns tick counts into calendar dates and back, converts between UTC and local time by the
 * system's time zone, reads and writes ISO text, and runs an adjustable clock. Calendar parts are
 * worked out from the ticks on each call, by way of day numbers counted from 1970. Arithmetic ends
 * in FromTicks, which clamps to the range, while steps inside a conversion may pass its ends. The
 * clock is one shared base plus the engine time elapsed since; setting or shifting it changes that
 * base.
 */
#include "platform/io/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

namespace qm {

namespace {
constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDays * kTicksPerDay;
// Days from 0001-01-01 to 10000-01-01: the end of the four-digit years.
constexpr int64_t kEndDays = 3652059;
constexpr int64_t kMaxTicks = kEndDays * kTicksPerDay - 1;

int64_t InRange(int64_t ticks) { return ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks; }

// a + b, stopping at the int64 ends (the range stop then brings it into the years).
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
  return out;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days before the month, with March as 0: (153 * 1 + 2) / 5 = 31 for April, (153 * 2 + 2) / 5 =
  // 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, 146097 days. For 1970-01-01, era 4 and day 135080 within it give 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same eras and March-based years; day 0 comes back as
// 1970-01-01.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Rounds down where plain division rounds toward zero, so a moment just before 1970 falls in
// second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of local time from UTC, in seconds, at a UTC moment.
int64_t OffsetAtUtc(int64_t unixSeconds) {
  time_t t = static_cast<time_t>(unixSeconds);
  std::tm lt{};
  localtime_r(&t, &lt);
  return lt.tm_gmtoff;
}

// UTC seconds of a local wall-clock time (given as seconds since 1970 on the local clock).
int64_t LocalWallToUtc(int64_t wallSeconds) {
  // Two passes settle the offset across a change of daylight saving time.
  int64_t guess = wallSeconds - OffsetAtUtc(wallSeconds);
  // Example for a zone going from +1 to +2 at 01:00 UTC: 01:30 on the wall, first taken as UTC,
  // finds +2 and guesses 23:30 of the day before; the offset there is +1, which gives the right
  // 00:30 UTC.
  return wallSeconds - OffsetAtUtc(guess);
}

// The host clock is read once, when this state is made; from then on time advances by the engine's
// real time alone, so later changes to the host clock do not show.
struct ClockState {
  int64_t baseUnixMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  double baseRealtime = 0;  // engine real time when the base was taken
};
ClockState& Clock() {
  static ClockState c;
  return c;
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(std::llround(s * kTicksPerSecond))); }

// The parts are not checked but carried over: second 60 becomes the next minute, and 30 February a
// day in March. ParseIso therefore checks its fields before it calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  ticks_ = InRange(days * kTicksPerDay +
                   (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::MaxValue() { return Raw(kMaxTicks, DateTimeKind::Unspecified); }

DateTime DateTime::Raw(int64_t ticks, DateTimeKind kind) {
  DateTime d;
  d.ticks_ = ticks;
  d.kind_ = kind;
  return d;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) { return Raw(InRange(ticks), kind); }

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  DateTime utc = Raw(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
  // Only Local moves the reading; an unspecified kind keeps the UTC figures.
  return kind == DateTimeKind::Local ? utc.ToLocalTime() : FromTicks(utc.ticks_, kind);
}

DateTime DateTime::UtcNow() {
  return FromTicks(kUnixEpochTicks + DeviceClock::NowUnixMicros() * 10, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_, kTicksPerDay) - kUnixEpochDays, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_, kTicksPerDay) - kUnixEpochDays, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_, kTicksPerDay) - kUnixEpochDays, y, m, d);
  return d;
}
int DateTime::DayOfYear() const {
  int64_t days = FloorDiv(ticks_, kTicksPerDay) - kUnixEpochDays;
  int y, m, d;
  CivilFromDays(days, y, m, d);
  return static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
}
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((FloorDiv(ticks_, kTicksPerDay) + 1) % 7);
}
int DateTime::Hour() const { return static_cast<int>((ticks_ % kTicksPerDay) / (kTicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 60)) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / 10000) % 1000); }
DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t t) const { return FromTicks(SaturatingAdd(ticks_, t), kind_); }
DateTime DateTime::AddSeconds(double s) const {
  const double t = s * kTicksPerSecond;
  // Keeps llround within int64. The negated test also catches NaN, which ends at the earliest
  // moment, as does a large negative amount.
  if (!(t > -4e18 && t < 4e18)) return FromTicks(t > 0 ? INT64_MAX : INT64_MIN, kind_);
  return AddTicks(static_cast<int64_t>(std::llround(t)));
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t unixSec = FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond);
  return FromTicks(ticks_ + OffsetAtUtc(unixSec) * kTicksPerSecond, DateTimeKind::Local);
}

// Not clamped, so that near the ends of the range UtcOffsetMinutes still sees the true difference.
// The floor keeps the fraction from 0 up to one second, also before 1970, and it is added back
// unchanged.
int64_t DateTime::UtcTicks() const {
  if (kind_ == DateTimeKind::Utc) return ticks_;
  int64_t wall = FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond);
  int64_t frac = ticks_ - kUnixEpochTicks - wall * kTicksPerSecond;
  return kUnixEpochTicks + LocalWallToUtc(wall) * kTicksPerSecond + frac;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return FromTicks(UtcTicks(), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const { return FloorDiv(UtcTicks() - kUnixEpochTicks, kTicksPerSecond); }

int DateTime::UtcOffsetMinutes() const {
  if (kind_ != DateTimeKind::Local) return 0;
  // Seconds of an offset are dropped toward zero: 1172 s gives 19 minutes. ParseIso compares with
  // this same rounding.
  return static_cast<int>((ticks_ - UtcTicks()) / (kTicksPerSecond * 60));
}

std::string DateTime::ToIsoString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  std::string out = buf;
  int64_t frac = ticks_ % kTicksPerSecond;
  if (frac < 0) frac += kTicksPerSecond;
  // A fraction that is not zero has a digit for the trimming to stop at before the point: 5000
  // ticks print as ".0005000" and become ".0005".
  if (frac != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  if (kind_ == DateTimeKind::Utc) {
    out += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    int off = UtcOffsetMinutes();
    char sign = off < 0 ? '-' : '+';
    // The sign is written apart, so that -90 minutes gives "-01:30" and not a minus in both
    // fields.
    off = off < 0 ? -off : off;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, off / 60, off % 60);
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
  // Reads exactly n digits at pos; false when the text ends too soon or holds anything else there.
  auto digits = [&](size_t pos, size_t n, int& v) {
    if (pos + n > s.size()) return false;
    v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      v = v * 10 + (s[i] - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, se = 0;
  if (!digits(0, 4, y) || s.size() < 10 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d))
    return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 29 February passes only in a leap year.
  if (d > kDays[mo - 1] + (mo == 2 && IsLeap(y))) return std::nullopt;
  size_t p = 10;
  int64_t frac = 0;
  if (p < s.size() && (s[p] == 'T' || s[p] == ' ')) {
    if (!digits(p + 1, 2, h) || p + 3 >= s.size() || s[p + 3] != ':' || !digits(p + 4, 2, mi)) return std::nullopt;
    // Past the separator and "HH:mm", from 10 to 16; seconds are optional.
    p += 6;
    if (p < s.size() && s[p] == ':') {
      if (!digits(p + 1, 2, se)) return std::nullopt;
      p += 3;
    }
    if (h > 23 || mi > 59 || se > 59) return std::nullopt;
    if (p < s.size() && s[p] == '.') {
      ++p;
      int64_t scale = kTicksPerSecond / 10;
      size_t start = p;
      // The first digit is worth 1000000 ticks, so ".5" gives 5000000. After seven digits the
      // scale is 0, and further digits are read but add nothing.
      while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
        frac += (s[p] - '0') * scale;
        scale /= 10;
        ++p;
      }
      if (p == start) return std::nullopt;
    }
  }
  DateTime base(y, mo, d, h, mi, se);
  // Stays in range without a clamp: the base is a whole second and the fraction is less than one.
  base.ticks_ += frac;
  if (p == s.size()) return base;
  if (s[p] == 'Z' && p + 1 == s.size()) return FromTicks(base.ticks_, DateTimeKind::Utc);
  // Exactly six characters must remain, as in "+01:00".
  if ((s[p] == '+' || s[p] == '-') && s.size() == p + 6 && s[p + 3] == ':') {
    int oh, om;
    if (!digits(p + 1, 2, oh) || !digits(p + 4, 2, om)) return std::nullopt;
    const int offMinutes = (oh * 60 + om) * (s[p] == '-' ? -1 : 1);
    // The offset this device gives that wall time (as the writer rounds it): the text is
    // the local time as written, also where the zone's offset has seconds.
    DateTime wall = Raw(base.ticks_, DateTimeKind::Local);
    if (wall.UtcOffsetMinutes() == offMinutes) return wall;
    // Another offset goes through UTC: 12:00+05:00 is 07:00 UTC, which a device at +1 shows as
    // 08:00.
    return Raw(base.ticks_ - offMinutes * 60 * kTicksPerSecond, DateTimeKind::Utc).ToLocalTime();
  }
  return std::nullopt;
}

std::string DateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buf;
}

// The kind is replaced by Local, so even a UTC value has its figures read as local time. Both base
// fields are set together; otherwise engine time already elapsed would be added to the new
// setting.
void DeviceClock::SetLocal(const DateTime& local) {
  DateTime utc = DateTime::FromTicks(local.Ticks(), DateTimeKind::Local).ToUniversalTime();
  Clock().baseUnixMicros = (utc.Ticks() - kUnixEpochTicks) / 10;
  Clock().baseRealtime = Time::RealElapsed();
}

bool DeviceClock::Shift(double seconds) {
  const double to = static_cast<double>(DateTime::Now().Ticks()) + seconds * kTicksPerSecond;
  // The negated test also refuses NaN, before the base is touched.
  if (!(to >= 0 && to <= static_cast<double>(kMaxTicks))) return false;
  Clock().baseUnixMicros += static_cast<int64_t>(std::llround(seconds * 1e6));
  return true;
}

int64_t DeviceClock::NowUnixMicros() {
  const ClockState& c = Clock();
  // A base of 1000000 taken at 2.0 s of engine time reads 2500000 at 3.5 s.
  return c.baseUnixMicros + static_cast<int64_t>(std::llround((Time::RealElapsed() - c.baseRealtime) * 1e6));
}

}  // namespace qm
