/*
 * Checks the text, parsing, calendar parts and arithmetic of DateTime, and the DeviceClock behind
 * DateTime::Now(). Tests that deal in local time or the clock first create a ZoneGuard, so the
 * expected offsets do not depend on the machine. The guard's destructor restores the zone even
 * when an ASSERT leaves the test early. The device clock has no such guard: what SetLocal stores
 * stays until something sets it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/io/DateTime.h"

namespace {

// Runs the body with a fixed time zone and puts the old one back.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // The text is copied because the setenv below may overwrite or free the storage that getenv
    // points to.
    if (old) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneGuard() {
    // An unset TZ and an empty one mean different zones to the C library, so had_ keeps the two
    // apart.
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(DateTimeTest, IsoTextOfTheThreeKinds) {
  // The rule puts the zone one hour ahead of UTC, and two from the last Sunday of March to the
  // last of October. That gives December +01:00 and July +02:00.
  ZoneGuard tz("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(qm::DateTime(2019, 1, 1).ToIsoString(), "2019-01-01T00:00:00");
  EXPECT_EQ(qm::DateTime().ToIsoString(), "0001-01-01T00:00:00");
  // A tick is 100 ns, so 1234500 ticks are 0.12345 s; the two trailing zeros are left out of the
  // text.
  qm::DateTime local = qm::DateTime(2026, 12, 27, 15, 49, 31, qm::DateTimeKind::Local).AddTicks(1234500);
  EXPECT_EQ(local.ToIsoString(), "2026-12-27T15:49:31.12345+01:00");
  EXPECT_EQ(qm::DateTime(2026, 7, 1, 8, 0, 0, qm::DateTimeKind::Local).ToIsoString(), "2026-07-01T08:00:00+02:00");
  EXPECT_EQ(qm::DateTime(2026, 7, 1, 8, 0, 0, qm::DateTimeKind::Utc).ToIsoString(), "2026-07-01T08:00:00Z");
}

TEST(DateTimeTest, ParsingRoundTripsAndOffsetsBecomeLocal) {
  ZoneGuard tz("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    const char* text;
    const char* back;
  } cases[] = {
      {"2019-01-01T00:00:00", "2019-01-01T00:00:00"},
      {"2026-12-27T15:49:31.1234567+01:00", "2026-12-27T15:49:31.1234567+01:00"},
      {"2026-12-27T14:49:31Z", "2026-12-27T14:49:31Z"},
      {"2026-12-27T22:49:31+08:00", "2026-12-27T15:49:31+01:00"},
  };
  // An offset is converted to the zone in force: 22:49:31+08:00 is 14:49:31 UTC and so
  // 15:49:31+01:00 here. A trailing Z keeps the value in UTC instead.
  for (const Case& c : cases) {
    auto d = qm::DateTime::ParseIso(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->ToIsoString(), c.back) << c.text;
  }
  for (const char* bad : {"", "2019", "2019-13-01T00:00:00", "2019-02-30", "2019-01-01T25:00:00", "x019-01-01"})
    EXPECT_FALSE(qm::DateTime::ParseIso(bad)) << bad;
}

TEST(DateTimeTest, CalendarParts) {
  // 2024 is a leap year, so its last day is number 366, and two seconds after 23:59:58 the year
  // turns.
  qm::DateTime d(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(d.DayOfYear(), 366);
  EXPECT_EQ(d.AddSeconds(2).Year(), 2025);
  EXPECT_EQ(d.AddSeconds(2).DayOfYear(), 1);
  EXPECT_EQ(qm::DateTime(2019, 1, 1).DayOfWeek(), 2);  // a Tuesday
  EXPECT_DOUBLE_EQ((qm::DateTime(2019, 1, 2) - qm::DateTime(2019, 1, 1)).TotalSeconds(), 86400.0);
  EXPECT_EQ(qm::DateTime(1970, 1, 1, 0, 0, 0, qm::DateTimeKind::Utc).ToUnixSeconds(), 0);
}

TEST(DateTimeTest, DeviceClockCanBeSetAndShifted) {
  ZoneGuard tz("UTC0");
  qm::DeviceClock::SetLocal(qm::DateTime(2026, 3, 4, 5, 6, 7));
  EXPECT_EQ(qm::DateTime::Now().ToString(), "2026-03-04 05:06:07");
  qm::DeviceClock::Shift(3600);
  EXPECT_EQ(qm::DateTime::Now().Hour(), 6);
  EXPECT_EQ(qm::DateTime::Now().Kind(), qm::DateTimeKind::Local);
}

}  // namespace

namespace {

// Zones without and with daylight saving time, and with local mean time (offsets with
// seconds) in the early years.
const char* const kZones[] = {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "Europe/Berlin", "America/New_York",
                              "Asia/Kolkata"};

TEST(DateTimeTest, EveryDateOfTheRangeComesBackFromItsText) {
  const int64_t last = qm::DateTime::MaxValue().Ticks();
  for (const char* zone : kZones) {
    ZoneGuard tz(zone);
    for (auto kind : {qm::DateTimeKind::Unspecified, qm::DateTimeKind::Utc, qm::DateTimeKind::Local})
      for (int64_t ticks : {int64_t{0}, int64_t{1}, int64_t{864000000000} * 400, last / 2, last - 1, last}) {
        // Ticks must match exactly: tick 1 needs all seven fraction digits, and an offset cut to
        // whole minutes would move the early local dates. In UTC0 a Local value must still come
        // back as Local, so its text cannot end in Z.
        const qm::DateTime d = qm::DateTime::FromTicks(ticks, kind);
        const std::string text = d.ToIsoString();
        auto back = qm::DateTime::ParseIso(text);
        ASSERT_TRUE(back) << zone << " " << text;
        EXPECT_EQ(back->Ticks(), ticks) << zone << " " << text;
        EXPECT_EQ(back->Kind(), kind) << zone << " " << text;
      }
  }
}

TEST(DateTimeTest, ArithmeticAndTheClockStopAtTheEndsOfTheYears) {
  ZoneGuard tz("UTC0");
  const qm::DateTime end = qm::DateTime::MaxValue();
  // DateTime arithmetic stops at the first or last tick. 1e300 days do not fit in 64-bit ticks, so
  // the limit has to apply before the conversion to an integer.
  EXPECT_EQ(end.AddSeconds(86400), end);
  EXPECT_EQ(end.AddDays(1e300), end);
  EXPECT_EQ(qm::DateTime().AddSeconds(-1), qm::DateTime());
  EXPECT_EQ(qm::DateTime(10000, 1, 1).Year(), 9999);
  EXPECT_EQ(qm::DateTime::FromUnixSeconds(-1e18).Year(), 1);

  qm::DeviceClock::SetLocal(qm::DateTime(9999, 12, 31, 23, 59, 0));
  // Unlike DateTime arithmetic, a shift that leaves the years is refused whole: 23:59:00 plus 61 s
  // would be one second into year 10000. The clock keeps its time, so the later 59 s still fit.
  EXPECT_FALSE(qm::DeviceClock::Shift(61));
  EXPECT_FALSE(qm::DeviceClock::Shift(-4e11));
  EXPECT_FALSE(qm::DeviceClock::Shift(1e300));
  EXPECT_EQ(qm::DateTime::Now().ToString(), "9999-12-31 23:59:00");
  EXPECT_TRUE(qm::DeviceClock::Shift(59));
  EXPECT_EQ(qm::DateTime::Now().AddSeconds(120).ToIsoString().substr(0, 19), "9999-12-31T23:59:59");
  for (const char* bad : {"0000-12-31T00:00:00", "10000-01-01T00:00:00", "+10000-01-01T00:00:00"})
    EXPECT_FALSE(qm::DateTime::ParseIso(bad)) << bad;
  // The clock outlives this test, so it is moved away from the end of the years for whatever runs
  // next.
  qm::DeviceClock::SetLocal(qm::DateTime(2026, 12, 27));
}

}  // namespace
