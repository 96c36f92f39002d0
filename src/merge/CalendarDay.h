// The calendar-day test of the daily claims: a new day has begun when today's (year, day
// of the year) comes after the stored one's, so a clock set back gives no new day.
#pragma once

#include "platform/io/DateTime.h"

inline bool IsNewCalendarDay(const qm::DateTime& last, const qm::DateTime& now) {
  if (last.Year() != now.Year()) return last.Year() < now.Year();
  return last.DayOfYear() < now.DayOfYear();
}
