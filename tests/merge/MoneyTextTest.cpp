// Money texts, the coin price rule, the level-band frames and the calendar-day test.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeSceneFixture.h"
#include "support/CommaLocale.h"

namespace {

// The suffix is picked from the unrounded amount and rounding to two places comes afterwards, so a
// value just under a limit keeps its lower band: 999999 is below 1000000, is scaled to 999.999 and
// reads "1000.00K". Negative amounts take no suffix, and one that rounds to zero loses its minus
// sign.
TEST(MoneyText, AmountsToText) {
  struct Case {
    double amount;
    const char* text;
  } cases[] = {
      {0, "0.00"},
      {2, "2.00"},
      {0.004999, "0.00"},
      {0.005, "0.01"},
      {2.675, "2.68"},  // half away from zero on the decimal digits, not on the binary value
      {999.994, "999.99"},
      {999.995, "1000.00"},
      {1000, "1.00K"},
      {1005, "1.01K"},
      {1500, "1.50K"},
      {999999, "1000.00K"},
      {1000000, "1.00M"},
      {2.5e9, "2.50B"},
      {999999995903, "1000.00B"},
      {1e12, "1.00T"},
      {1.5e15, "1.50P"},
      {1e18, "1.00E"},
      {1e21, "1000.00E"},  // the E band ends at 1e21 as a float, 1.0000000200408773e21
      {1.0000000200408773e21, "1.00Z"},
      {1e24, "1000.00Z"},
      {1.0000000138484279e24, "1.00Y"},
      {3.2e27, "3200.00Y"},
      {-1500, "-1500.00"},
      {-0.001, "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeGameController::GetString(c.amount), c.text) << c.amount;
}

TEST(MoneyText, BandLimitsAreTheSinglePrecisionPowers) {
  // 1e12 as a float is 999999995904: the T band starts there, one below stays in B.
  EXPECT_EQ(ComposeGameController::GetString(999999995904.0), "1.00T");
  EXPECT_EQ(ComposeGameController::GetString(999999995904.0 - 1), "1000.00B");
  // 1e15 as a float is 999999986991104, so the P band starts a little below the decimal power. A
  // double holds these whole numbers exactly, so subtracting 1 really lands on the other side of
  // the limit.
  EXPECT_EQ(ComposeGameController::GetString(999999986991104.0), "1.00P");
  EXPECT_EQ(ComposeGameController::GetString(999999986991104.0 - 1), "1000.00T");
}

// A suffix multiplies by the same single-precision power that starts its band, hence "1.00T" gives
// 999999995904. Text that is not a number in this format gives 0.
TEST(MoneyText, TextToAmount) {
  struct Case {
    const char* text;
    double amount;
  } cases[] = {
      {"2.50B", 2.5e9},         {"1.30K", 1300},  {"100.00", 100},          {"552.00", 552},
      {"1.00T", 999999995904.0}, {"2P", 2 * 999999986991104.0},           {"abc", 0},
      {"", 0},                  {"1,5K", 0},     {"12.60P", 12.6 * 999999986991104.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ComposeGameController::GetDouble(c.text), c.amount) << c.text;
}

TEST(MoneyText, ThePointIsTheDecimalMarkInAnyLocale) {
  qmtest::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  EXPECT_EQ(ComposeGameController::GetString(1500), "1.50K");
  EXPECT_DOUBLE_EQ(ComposeGameController::GetDouble("2.50B"), 2.5e9);
  // A comma stays invalid even where the locale uses it as the decimal mark.
  EXPECT_EQ(ComposeGameController::GetDouble("2,50B"), 0);
}

// The year decides first and the day of the year only within one year; the time of day plays no
// part. From 2024-12-31 to 2025-01-01 the day number falls from 366 to 1, yet the later year makes
// it a new day.
TEST(CalendarDay, YearAndDayOfYearAsAPair) {
  using qm::DateTime;
  struct Case {
    DateTime last, now;
    bool newDay;
  } cases[] = {
      {DateTime(2024, 5, 10, 8), DateTime(2024, 5, 10, 23), false},
      {DateTime(2024, 5, 10, 23), DateTime(2024, 5, 11, 0), true},
      {DateTime(2024, 5, 11), DateTime(2024, 5, 10), false},  // clock set back
      {DateTime(2024, 12, 31), DateTime(2025, 1, 1), true},   // forward across a new year
      {DateTime(2025, 1, 2), DateTime(2024, 12, 31), false},  // back across a new year
      {DateTime(2019, 1, 1), DateTime(2026, 3, 1), true},     // the first-run date
  };
  for (const Case& c : cases) EXPECT_EQ(IsNewCalendarDay(c.last, c.now), c.newDay) << c.last.ToString() << " -> " << c.now.ToString();
}

class PriceRuleTest : public qmtest::MergeSceneTest {};

TEST_F(PriceRuleTest, TablePriceTimesGrowthTimesDiscount) {
  struct Case {
    int card2Level;
    int id;
    double growth;
    double price;
  } cases[] = {
      {1, 0, 1.0, 100},                // "100.00", no card
      {1, 3, 1.07 * 1.07, 1300 * 1.07 * 1.07},
      {2, 0, 1.0, 100 * double(1.0f - 0.01f * 5)},   // discount card 1: 5 %
      {8, 1, 2.0, 235 * 2.0 * double(1.0f - 0.01f * 40)},  // card 7: 40 %
      {9, 1, 2.0, 235 * 2.0 * double(1.0f - 0.01f * 40)},  // above the last card: card 7
  };
  // The expected discount is computed in float and then widened, because EXPECT_DOUBLE_EQ allows
  // only 4 ULPs and a double 0.95 would differ from double(1.0f - 0.01f * 5) by more.
  for (const Case& c : cases) {
    SaveDataCom r = Record({0});
    r.Card2Level = c.card2Level;
    // Every other gun keeps growth 1.0, so in the cases with another growth, reading the wrong
    // entry gives a wrong price.
    r.BeiList = std::vector<double>(50, 1.0);
    (*r.BeiList)[static_cast<size_t>(c.id)] = c.growth;
    Start(r);
    EXPECT_DOUBLE_EQ(Controller().GunCoinPrice(c.id), c.price) << "card " << c.card2Level << " gun " << c.id;
    // Drops the record held in memory so that the next case starts from its own save file.
    SaveDataCom::Unload();
  }
}

TEST_F(PriceRuleTest, EveryTablePriceReadsBack) {
  Start(Record({0}));
  for (const auto& row : Controller().bowsPool->allBows) {
    const double price = ComposeGameController::GetDouble(row.planePrice);
    // Unreadable text would give 0, so this catches a malformed table price.
    EXPECT_GT(price, 0) << row.planePrice;
    EXPECT_EQ(ComposeGameController::GetString(price), row.planePrice);
  }
}

TEST_F(PriceRuleTest, LevelBandFrames) {
  Start(Record({0}));
  const auto& frames = Controller().GunLevelMask;
  // An assertion that ends the test, since the loop below indexes frames up to 4.
  ASSERT_EQ(frames.size(), 5u);
  struct Case {
    int id, band;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {19, 1}, {20, 2}, {35, 2}, {36, 3}, {44, 3}, {45, 4}, {49, 4}};
  // The cases are the first and last id of each band: 0-5, 6-19, 20-35, 36-44 and 45-49.
  for (const Case& c : cases) EXPECT_EQ(Controller().GetGunLevelMask(c.id), frames[static_cast<size_t>(c.band)]) << c.id;
  EXPECT_EQ(ComposeGameController::GetImageId(4, true), 5);
  EXPECT_EQ(ComposeGameController::GetImageId(4, false), 4);
}

}  // namespace
