// Calendar date-times in 100 ns ticks since 0001-01-01, with the kind (unspecified, UTC,
// local) they were made in, and the device clock that gives the local time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double s);
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  constexpr int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }
  // Components, truncated toward zero as the calendar parts of the span.
  constexpr int Days() const { return static_cast<int>(ticks_ / (TicksPerSecond * 86400)); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / (TicksPerSecond * 3600) % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / (TicksPerSecond * 60) % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// Every date-time lies in the years 1 to 9999 (the four-digit years of its ISO text):
// construction and arithmetic stop at the ends of that range instead of leaving it.
class DateTime {
 public:
  // 0001-01-01T00:00:00, unspecified: the value of a missing date.
  constexpr DateTime() = default;
  // The first and last moment of the range (9999-12-31T23:59:59.9999999).
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue();
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);

  // The device clock as local time, and as UTC.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1..366
  int DayOfWeek() const;  // 0 = Sunday
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DateTime Date() const;

  DateTime AddTicks(int64_t t) const;
  DateTime AddSeconds(double s) const;
  DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
  DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
  DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
  DateTime Add(TimeSpan s) const { return AddTicks(s.Ticks()); }

  // Differences and comparisons use the ticks only, whatever the kinds.
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
  DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  DateTime ToLocalTime() const;      // unspecified counts as UTC
  DateTime ToUniversalTime() const;  // unspecified counts as local
  int64_t ToUnixSeconds() const;     // whole seconds since 1970-01-01 UTC
  // UTC offset in minutes of a local time (0 for other kinds).
  int UtcOffsetMinutes() const;

  // ISO 8601 text: "2019-01-01T00:00:00" (unspecified), "...Z" (UTC), or local time with up
  // to seven fractional digits and the offset, "2026-12-27T15:49:31.1234567+01:00".
  std::string ToIsoString() const;
  // Reads the forms above; a text with an offset comes back as local time.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "yyyy-MM-dd HH:mm:ss", for console lines.
  std::string ToString() const;

 private:
  // Without the range stop: for steps inside the conversions.
  static DateTime Raw(int64_t ticks, DateTimeKind kind);
  int64_t UtcTicks() const;  // unspecified counts as local

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The device clock: the host clock at start-up plus the engine's real time, moved by the
// automation driver (`clock`) or the command line (`--clock`).
struct DeviceClock {
  // Sets the clock to a local date-time (any kind: unspecified counts as local).
  static void SetLocal(const DateTime& local);
  // Moves the clock; false (and no move) when the local time would leave the years 1 to 9999.
  static bool Shift(double seconds);
  static int64_t NowUnixMicros();
};

}  // namespace qm
