// Record and table import: conversions, lists, the missing-column line, number reading.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/AirDropData.h"
#include "framework/BowsPool.h"
#include "framework/FreeGiftData.h"
#include "framework/GameLevelData.h"
#include "framework/GunTypeData.h"
#include "framework/GunTypePool.h"
#include "framework/OfflineIncomeData.h"
#include "framework/QuickBuyData.h"
#include "framework/QuickBuyPool.h"
#include "framework/RecordImport.h"
#include "framework/TableNumber.h"
#include "support/CommaLocale.h"
#include "support/EngineFixture.h"

using namespace CompoundInterface;

namespace {

// TakeNew empties the console, so each call returns only the error lines since the last one, and
// notes read along the way are dropped.
std::vector<std::string> ImportErrorLines() {
  std::vector<std::string> out;
  for (const qm::LogLine& l : qm::Console::TakeNew())
    if (l.type == qm::LineKind::Error) out.push_back(l.text);
  return out;
}

// Fills all four columns, so a test can vary the two lists without causing lines about missing
// columns.
TableRow QuickRow(const std::string& diamond, const std::string& coins) {
  return {{"gun_level", "9"}, {"diamond_buy", diamond}, {"coin_buy", coins}, {"AD_gift", "5"}};
}

}  // namespace

TEST(TableImport, ListCellsSplitOnSlash) {
  qm::Console::TakeNew();
  QuickBuyData q(QuickRow("7", "3/4/5"));
  EXPECT_EQ(q.coinsBuy, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(q.diamondBuy, (std::vector<int>{7}));
  EXPECT_EQ(q.level, 9);
  EXPECT_EQ(q.AdGift, 5);
  // An empty cell is an empty list, whereas an empty part between or after slashes is an error, as
  // the next test shows.
  EXPECT_TRUE(QuickBuyData(QuickRow("", "1")).diamondBuy.empty());
  EXPECT_TRUE(ImportErrorLines().empty());
}

TEST(TableImport, ListCellThatIsNotIntegersIsATableErrorNamingRowAndColumn) {
  // Covers text, an empty part in the middle and at the end, a decimal number and a wrong
  // separator. None may be read as a shorter list.
  for (const char* bad : {"3/x/5", "3//5", "3/", "2.5", "3;4"}) {
    SCOPED_TRACE(bad);
    try {
      QuickBuyData q(QuickRow("7", bad));
      FAIL() << "no error";
    } catch (const TableError& e) {
      EXPECT_EQ(e.column(), "coin_buy");
      // The message has to quote the whole cell, so that it can be found in the table.
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
    }
  }
  // Through the table import the row is named too.
  TableRows rows = {{0, QuickRow("1", "1")}, {1, QuickRow("1", "2/b")}};
  try {
    QuickBuyPool pool(rows);
    FAIL() << "no error";
  } catch (const TableError& e) {
    // The record itself does not know its row; the number comes from the table import, counted
    // from 0.
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.column(), "coin_buy");
  }
}

TEST(TableImport, PercentColumnsBecomeFractions) {
  TableRow row = {{"gun_level", "3"}, {"random_level_01", "1"}, {"random_weight_01", "35"}, {"random_level_02", "2"}};
  // 35 divided by 100 gives 0.35, and both record types must convert alike.
  EXPECT_FLOAT_EQ(FreeGiftData(row).randomWeight, 0.35f);
  EXPECT_FLOAT_EQ(AirDropData(row).randomWeight, 0.35f);
  row["random_weight_01"] = "100";
  EXPECT_FLOAT_EQ(AirDropData(row).randomWeight, 1.0f);
}

// Outside the loader a record's notes name the column and value (the loader adds file and
// row; see CsvTableTest); an empty cell is 0 without a note.
TEST(TableImport, TextInANumberCellGivesZeroWithANote) {
  qm::Console::TakeNew();
  TableRow row = {{"id", "abc"}, {"min_time", "1h"}, {"max_time", ""}, {"revenue_multiple", "2,5"}};
  OfflineIncomeData d(row);
  // Text that only begins like a number, such as "1h" or "2,5", must not be read in part as 1 or
  // 2.
  EXPECT_EQ(d.id, 0);
  EXPECT_EQ(d.minTime, 0.0f);
  EXPECT_EQ(d.maxTime, 0.0f);
  EXPECT_EQ(d.multiple, 0.0f);
  std::vector<std::string> notes;
  for (const qm::LogLine& l : qm::Console::TakeNew()) notes.push_back(l.text);
  // The notes come in the order the columns are read. max_time is absent because its cell is
  // empty, not wrong.
  EXPECT_EQ(notes, (std::vector<std::string>{"table: column id: \"abc\" is not a whole number; read as 0",
                                             "table: column min_time: \"1h\" is not a number; read as 0",
                                             "table: column revenue_multiple: \"2,5\" is not a number; read as 0"}));

  // A gun row whose Attack cell is empty attacks with 0.
  GunTypeData g(
      {{"Id", "4"}, {"Name", "Raptor SMG"}, {"Attack", ""}, {"BulletCount", "30"}, {"Speed", "0.1"}, {"Range", "100"}});
  EXPECT_EQ(g.attack, 0.0f);
  EXPECT_EQ(g.bulletCount, 30);
  EXPECT_FLOAT_EQ(g.speed, 0.1f);
  // Notes count here too, so the empty Attack cell must have passed without a word.
  EXPECT_TRUE(qm::Console::TakeNew().empty());
}

TEST(TableImport, MissingColumnWritesTheErrorLineAndLeavesTheFieldEmpty) {
  qm::Console::TakeNew();
  OfflineIncomeData d({{"id", "7"}, {"min_time", "10"}, {"max_time", "20"}});
  EXPECT_EQ(d.multiple, 0.0f);
  // The 7 in the line is the value of the id column, which serves as the key of this record.
  EXPECT_EQ(ImportErrorLines(),
            std::vector<std::string>{
                "该条目不存在，请检查DataLibrarySheets表中的“离线收益”页，Level:7,条目:revenue_multiple"});

  // The battle records name their own pages; a missing key column leaves "?" for the row.
  GameLevelData level({{"level", "12"}, {"TotalCount", "5"}});
  EXPECT_EQ(level.TotalCount, 5);
  EXPECT_EQ(level.KniefEnemy, 0);
  std::vector<std::string> lines = ImportErrorLines();
  // The record reads 13 columns and the row has 2, which leaves 11 lines. A column added to the
  // record changes this number.
  ASSERT_EQ(lines.size(), 11u);  // every column but the two given
  EXPECT_EQ(lines[0], "该条目不存在，请检查DataLibrarySheets表中的“成就”页，Level:12,条目:KniefEnemy");

  GunTypeData gun(TableRow{{"Name", "x"}});
  lines = ImportErrorLines();
  // Six columns less the given Name: Id, Attack, BulletCount, Speed and Range.
  ASSERT_EQ(lines.size(), 5u);
  // Id is the key itself, so with it missing the line has no value to show.
  EXPECT_EQ(lines[0], "该条目不存在，请检查DataLibrarySheets表中的“枪械数据”页，Level:?,条目:Id");
  EXPECT_EQ(gun.name, "x");
}

class BowImport : public qmtest::EngineTest {};

TEST_F(BowImport, MissingGunLevelGivesTheLineOfTheGunPage) {
  qm::Console::TakeNew();
  // Has all the columns of the record except gun_level, so exactly one line is expected.
  Bow b({{"name", "Rookie SMG"},
         {"description", ""},
         {"icon", "Gun"},
         {"display_prefab", "ComResources/3DPrefabs/Gun/1"},
         {"revenue_cycle", "4"},
         {"profit_per_sec", "2"},
         {"cycle_revenue", "8"},
         {"merge_exp", "1"},
         {"gun_price", "100.00"},
         {"plane_price_coefficient", "1.07"},
         {"diamond_price", "10"},
         {"AD_reward_diamond", "1"}});
  EXPECT_EQ(b.level, 0);
  EXPECT_EQ(ImportErrorLines(), std::vector<std::string>{
                              "该条目不存在，请检查DataLibrarySheets表中的“单位数据”页，Level:?,条目:gun_level"});
  EXPECT_EQ(b.name, "Rookie SMG");
  // The icon cell holds a bare name that gets its folder in front, while the prefab cell below
  // already holds the full path.
  EXPECT_EQ(b.icon.path, "ComResources/2DPrefabs/Gun");
  EXPECT_EQ(b.displayPrefab.path, "ComResources/3DPrefabs/Gun/1");
  EXPECT_DOUBLE_EQ(b.profitPerSecond, 2.0);
  EXPECT_FLOAT_EQ(b.planePriceCoefficient, 1.07f);
  // The price stays text, because its zeros and suffix would be lost in a number.
  EXPECT_EQ(b.planePrice, "100.00");
}

TEST(TableImport, TableTakesRowsZeroToCountMinusOneInOrder) {
  TableRows rows;
  // Rows are added in the order 2, 0, 1, and each carries its own number plus 1 as coin level, so
  // the result shows whether the keys decide the order.
  for (int i : {2, 0, 1}) rows[i] = QuickRow("1", std::to_string(i + 1));
  QuickBuyPool pool(rows);
  ASSERT_EQ(pool.quickBuyPools.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pool.quickBuyPools[static_cast<size_t>(i)].coinsBuy[0], i + 1);

  // Two rows with the keys 0 and 2: the import expects 0 and 1, so the error has to name row 1,
  // the one that is absent.
  TableRows gap = {{0, QuickRow("1", "1")}, {2, QuickRow("1", "1")}};
  try {
    QuickBuyPool p(gap);
    FAIL() << "no error";
  } catch (const TableError& e) {
    EXPECT_EQ(e.row(), 1);
  }
}

TEST(TableNumber, ReadsPlainDecimalNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int> i;
    std::optional<double> d;
  };
  // Blanks around a number and one leading sign are fine. "3.0" and "1e3" are whole in value but
  // not written as integers, so only the double accepts them. 99999999999 is too large for an int
  // but fits a double. Words such as "nan" and "inf" are refused, as are commas.
  const Case cases[] = {
      {"2.5", std::nullopt, 2.5},
      {" 42 ", 42, 42.0},
      {"+3", 3, 3.0},
      {"-3", -3, -3.0},
      {"3.0", std::nullopt, 3.0},
      {"1e3", std::nullopt, 1000.0},
      {"1.96e+16", std::nullopt, 1.96e16},
      {"2,5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0},
      {"1,000", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TableNumber::ParseInt(c.text), c.i);
    EXPECT_EQ(TableNumber::ParseDouble(c.text), c.d);
  }
  // The largest float is about 3.4e38, so the result is no value instead of infinity.
  EXPECT_EQ(TableNumber::ParseFloat("1e40"), std::nullopt);  // out of a float's range
  EXPECT_TRUE(TableNumber::IsMoneyText("2.50B"));
  EXPECT_TRUE(TableNumber::IsMoneyText("100.00"));
  EXPECT_FALSE(TableNumber::IsMoneyText("2,50B"));
  // A suffix needs a number before it, and in the next line X is not one of the known suffixes.
  EXPECT_FALSE(TableNumber::IsMoneyText("B"));
  EXPECT_FALSE(TableNumber::IsMoneyText("2.5X"));
}

namespace {


}  // namespace

// The C functions for reading numbers follow the locale, so on a German system "2.5" could end at
// the point and give 2. Tables always use a point, so reading must not depend on this setting.
TEST(TableNumber, CommaDecimalLocaleStillReadsAPoint) {
  qmtest::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  // Makes sure the comma is really in force; otherwise the checks below would pass without proving
  // anything.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(TableNumber::ParseDouble("2.5"), 2.5);
  EXPECT_EQ(TableNumber::ParseFloat("2.5"), 2.5f);
  // The comma must stay refused even where the locale itself would accept it.
  EXPECT_EQ(TableNumber::ParseDouble("2,5"), std::nullopt);
  EXPECT_TRUE(TableNumber::IsMoneyText("2.50B"));
  GunTypeData g(
      {{"Id", "1"}, {"Name", "x"}, {"Attack", "2.5"}, {"BulletCount", "1"}, {"Speed", "0.1"}, {"Range", "1"}});
  EXPECT_FLOAT_EQ(g.attack, 2.5f);
  // And a shipped table, read the way the game reads it.
  std::optional<GunTypePool> guns = GunTypePool::Load("Data/GunTypePool");
  ASSERT_TRUE(guns);
  // Read with the comma locale, 0.1 would come out as 0 if the reading stopped at the point.
  EXPECT_FLOAT_EQ(guns->gunTypeDatas[0].speed, 0.1f);
  EXPECT_FLOAT_EQ(guns->gunTypeDatas[1].attack, 10.6f);
}
