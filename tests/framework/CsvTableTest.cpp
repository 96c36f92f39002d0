// The CSV form of the table files and the loader's errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/CsvTable.h"
#include "framework/EnemyGradeAndHpPool.h"
#include "framework/GameLevelPool.h"
#include "framework/GunTypePool.h"
#include "framework/LevelAndEnemyGradePool.h"
#include "framework/OfflineIncomePool.h"
#include "framework/QuickBuyPool.h"
#include "framework/SignInPool.h"
#include "framework/TableLoader.h"
#include "platform/core/Assets.h"
#include "support/EngineFixture.h"

TEST(CsvTable, ReadsQuotedCellsLineBreaksAndBothLineEnds) {
  // Mixes a byte order mark, both line ends, a blank line, doubled quotes and a last row without a
  // line end. The mark must not become part of the first column's name.
  std::string text =
      "\xEF\xBB\xBFid,name,note\r\n"
      "1,\"Guns, big and small\",\"say \"\"hi\"\"\"\r\n"
      "\n"
      "2,\"two\nlines\",\n"
      "3,,\"\"";
  CsvTable t = CsvTable::Parse(text);
  EXPECT_EQ(t.columns(), (std::vector<std::string>{"id", "name", "note"}));
  ASSERT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.row(0), (std::vector<std::string>{"1", "Guns, big and small", "say \"hi\""}));
  EXPECT_EQ(t.row(1), (std::vector<std::string>{"2", "two\nlines", ""}));
  // An empty cell and an empty pair of quotes both read as empty text.
  EXPECT_EQ(t.row(2), (std::vector<std::string>{"3", "", ""}));
  EXPECT_EQ(t.line(0), 2);
  EXPECT_EQ(t.line(1), 4);
  EXPECT_EQ(t.line(2), 6);  // after the quoted line break

  TableRows rows = t.ToRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1]["name"], "two\nlines");
  EXPECT_EQ(rows[2]["id"], "3");
}

TEST(CsvTable, MalformedTextIsAnErrorWithRowLineAndColumn) {
  // Rows count from 0 below the header and are -1 when the error belongs to no row. Lines count
  // from 1, with 0 for an empty text. The column stays empty when no single one is at fault.
  struct Case {
    const char* text;
    int row;
    int line;
    const char* column;
    const char* problem;
  };
  const Case cases[] = {
      {"a,b\n1,2\n3\n", 1, 3, "", "cells"},         {"a,b\n1,\"2\n", 0, 2, "b", "not closed"},
      {"a,b\n1,2\"x\n", 0, 2, "b", "quote inside"}, {"a,b\n\"1\"x,2\n", 0, 2, "a", "follows the closing quote"},
      {"a,a\n1,2\n", -1, 1, "a", "twice"},          {"a,,c\n", -1, 1, "", "no name"},
      {"a,b\n1,\xff\n", -1, 2, "", "UTF-8"},        {"", -1, 0, "", "no header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      CsvTable::Parse(c.text);
      FAIL() << "no error";
    } catch (const TableError& e) {
      EXPECT_EQ(e.row(), c.row);
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.column(), c.column);
      // Compares only a fragment, so the wording around it may change.
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
    }
  }
}

// A table folder of its own, in place of the shipped assets.
class TableFiles : public qmtest::OwnAssetsTest {
 protected:
  // Takes the resource name as the loader gets it, without the extension.
  void Write(const std::string& resource, const std::string& text) { WriteAsset(resource + ".csv", text); }
};

TEST_F(TableFiles, DamagedTableNamesFileRowLineAndColumn) {
  // Seven sound rows load first, so the error below can only come from the missing rows.
  std::string text = "check_in_days,reward_diamond\n";
  for (int d = 1; d <= 7; ++d) text += std::to_string(d) + ",5\n";
  Write("Data/SignIn", text);
  ASSERT_TRUE(TableLoader::Load<CompoundInterface::SignInPool>("Data/SignIn").has_value());

  // Each cell is sound here. The row count fails, so the message names the file and the number of
  // rows.
  Write("Data/SignIn", "check_in_days,reward_diamond\n1,5\n2,5\n");
  try {
    TableLoader::Load<CompoundInterface::SignInPool>("Data/SignIn");
    FAIL() << "no error";
  } catch (const TableError& e) {
    EXPECT_EQ(e.file(), "Data/SignIn.csv");
    EXPECT_NE(std::string(e.what()).find("2 rows"), std::string::npos) << e.what();
  }

  std::string quick = "gun_level,diamond_buy,coin_buy,AD_gift\n1,1,1,1\n2,1,\"1/x\",1\n";
  Write("Data/Quick", quick);
  try {
    TableLoader::Load<CompoundInterface::QuickBuyPool>("Data/Quick");
    FAIL() << "no error";
  } catch (const TableError& e) {
    EXPECT_EQ(e.file(), "Data/Quick.csv");
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.line(), 3);
    EXPECT_EQ(e.column(), "coin_buy");
    // Finding the text at position 0 tests that the message starts with it. What follows the colon
    // is left open.
    EXPECT_EQ(std::string(e.what()).rfind("Data/Quick.csv: row 1 (line 3), column coin_buy: ", 0), 0u) << e.what();
  }

  // The parser sees only text and cannot know a file name, so this shows that the loader adds it
  // to the parser's error.
  Write("Data/Broken", "a,b\n1,\"2\n");
  try {
    TableLoader::Load<CompoundInterface::SignInPool>("Data/Broken");
    FAIL() << "no error";
  } catch (const TableError& e) {
    EXPECT_EQ(e.file(), "Data/Broken.csv");
    EXPECT_EQ(e.line(), 2);
  }
}

TEST_F(TableFiles, TryLoadReportsAndGivesNoTable) {
  // Takes away earlier lines, so that the counts below cover this test alone.
  qm::Console::TakeNew();
  Write("Data/Quick", "gun_level,diamond_buy,coin_buy,AD_gift\n1,1,1,1\n");
  EXPECT_FALSE(TableLoader::TryLoad<CompoundInterface::QuickBuyPool>("Data/Quick").has_value());
  EXPECT_FALSE(TableLoader::TryLoad<CompoundInterface::QuickBuyPool>("Data/Nothing").has_value());
  // Even Load, which throws for a damaged table, returns an empty result for a file that is not
  // there.
  EXPECT_FALSE(TableLoader::Load<CompoundInterface::QuickBuyPool>("Data/Nothing").has_value());
  std::vector<qm::LogLine> lines = qm::Console::TakeNew();
  // Three failed loads leave two lines: one for the damaged table and one for the missing file,
  // which was asked for twice.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, qm::LineKind::Exception);
  EXPECT_NE(lines[0].text.find("Data/Quick.csv"), std::string::npos);
  EXPECT_NE(lines[0].text.find("1 rows, its users need 50"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[1].text.find("Data/Nothing"), std::string::npos);

  // Still reported while the game's logger is off.
  qm::Trace::SetLoggerEnabled(false);
  EXPECT_FALSE(TableLoader::TryLoad<CompoundInterface::QuickBuyPool>("Data/Quick").has_value());
  // Switched back on before the next check because the setting is global and would carry over into
  // other tests.
  qm::Trace::SetLoggerEnabled(true);
  EXPECT_EQ(qm::Console::TakeNew().size(), 1u);
}

namespace {

// The shipped table `resource` with one cell changed, as CSV text.
std::string ShippedWithCell(const std::string& resource, int row, const std::string& column, const std::string& cell) {
  // Reads from the shipped asset folder, not from the folder this test writes to, so earlier
  // changes do not pile up.
  std::ifstream in(std::string(QM_ASSET_DIR) + "/" + resource + ".csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  CsvTable table = CsvTable::Parse(text.str());
  // Wraps each cell in quotes and doubles those inside. Without this the cell 2,5 would split in
  // two and shift the rest of its row.
  auto quoted = [](const std::string& s) {
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
  };
  std::string out;
  auto line = [&](const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) out += (c ? "," : "") + quoted(cells[c]);
    out += "\n";
  };
  line(table.columns());
  for (int r = 0; r < table.rowCount(); ++r) {
    std::vector<std::string> cells = table.row(r);
    // The column is matched by name. A row or column that does not exist changes nothing, and the
    // table comes back with its shipped values.
    if (r == row)
      for (size_t c = 0; c < cells.size(); ++c)
        if (table.columns()[c] == column) cells[c] = cell;
    line(cells);
  }
  return out;
}

// A field of one row of the table the game loads from `resource`; NaN when it loads none.
template <class Table, auto List, auto Field>
double Loaded(const std::string& resource, int row) {
  // List and field are template arguments, so each instance is a plain function of one type and
  // fits the read pointer in the case table.
  std::optional<Table> table = TableLoader::TryLoad<Table>(resource);
  // NaN stands for "no table" because 0 is a proper result here: it is what an unreadable cell
  // becomes.
  if (!table) return std::nan("");
  // The row is not checked against the list's size, so callers must name a row the table has.
  return static_cast<double>(((*table).*List)[static_cast<size_t>(row)].*Field);
}

}  // namespace

// Text in a number cell and a negative count are read as the column's default (0) with a
// line naming the file, row, line, column and value; the table still loads unless its
// shape check then fails, which gives its own line after it.
TEST_F(TableFiles, CellsReadAsTheirColumnsDefaultAreNamedPrecisely) {
  using CompoundInterface::BowsPool;
  using CompoundInterface::OfflineIncomePool;
  struct Case {
    const char* resource;
    int row;
    const char* column;
    const char* cell;
    double (*read)(const std::string&, int);
    double value;                    // the field as loaded (NaN: no table)
    std::vector<std::string> lines;  // the engine reports, in order
  };
  // A bad cell is dropped whole, not read in part: "2.5" in a whole-number column gives 0, not 2.
  // For "80hp" that 0 then falls below the minimum of 1, so there are two lines and no table.
  const Case cases[] = {
      {"Data/gameLevelPool", 5, "EnemyBlood", "abc",
       Loaded<GameLevelPool, &GameLevelPool::gameLevelDatas, &GameLevelData::EnemyBlood>, 0,
       {"Data/gameLevelPool.csv: row 5 (line 7), column EnemyBlood: \"abc\" is not a whole number; read as 0"}},
      {"Data/gameLevelPool", 7, "ShotHeadCount", "2.5",
       Loaded<GameLevelPool, &GameLevelPool::gameLevelDatas, &GameLevelData::ShotHeadCount>, 0,
       {"Data/gameLevelPool.csv: row 7 (line 9), column ShotHeadCount: \"2.5\" is not a whole number; read as 0"}},
      {"Data/LevelAndEnemyGradePool", 40, "EnemyGrade", "-3",
       Loaded<LevelAndEnemyGradePool, &LevelAndEnemyGradePool::levelAndEnemyGradeDatas,
              &LevelAndEnemyGradeData::enemygrade>,
       0,
       {"Data/LevelAndEnemyGradePool.csv: row 40 (line 42), column EnemyGrade: -3 is negative and the column counts; "
        "read as 0"}},
      {"Data/GunTypePool", 2, "Attack", "ten",
       Loaded<GunTypePool, &GunTypePool::gunTypeDatas, &GunTypeData::attack>, 0,
       {"Data/GunTypePool.csv: row 2 (line 4), column Attack: \"ten\" is not a number; read as 0"}},
      {"ComResources/Data/BowsPool", 9, "diamond_price", "-40",
       Loaded<BowsPool, &BowsPool::allBows, &CompoundInterface::Bow::diamondPrice>, 0,
       {"ComResources/Data/BowsPool.csv: row 9 (line 11), column diamond_price: -40 is negative and the column "
        "counts; read as 0"}},
      {"ComResources/Data/OfflineIncomePool", 1, "revenue_multiple", "2,5",
       Loaded<OfflineIncomePool, &OfflineIncomePool::offlineIncomeDatas,
              &CompoundInterface::OfflineIncomeData::multiple>,
       0,
       {"ComResources/Data/OfflineIncomePool.csv: row 1 (line 3), column revenue_multiple: \"2,5\" is not a "
        "number; read as 0"}},
      // The shape check still holds: no hit points is a damaged table, after the cell's line.
      {"Data/EnemyGradeAndHpPool", 3, "Hp", "80hp",
       Loaded<EnemyGradeAndHpPool, &EnemyGradeAndHpPool::enemyGradeAndHpDatas, &EnemyGradeAndHpData::enemyhp>,
       std::nan(""),
       {"Data/EnemyGradeAndHpPool.csv: row 3 (line 5), column Hp: \"80hp\" is not a whole number; read as 0",
        "Data/EnemyGradeAndHpPool.csv: row 3 (line 5), column Hp: must be at least 1"}},
      // Sound cells: an empty one is 0, blanks and a plus sign are fine; no line.
      {"Data/GunTypePool", 2, "Attack", "", Loaded<GunTypePool, &GunTypePool::gunTypeDatas, &GunTypeData::attack>,
       0, {}},
      {"Data/gameLevelPool", 5, "EnemyBlood", " +95 ",
       Loaded<GameLevelPool, &GameLevelPool::gameLevelDatas, &GameLevelData::EnemyBlood>, 95, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.resource) + " " + c.column + " " + c.cell);
    // Writes the whole file anew for each case, since several cases change the same table.
    Write(c.resource, ShippedWithCell(c.resource, c.row, c.column, c.cell));
    qm::Console::TakeNew();
    qm::Trace::SetLoggerEnabled(false);  // as on the merge board
    const double value = c.read(c.resource, c.row);
    qm::Trace::SetLoggerEnabled(true);
    // NaN does not equal itself, so a plain comparison would fail even when both sides are NaN.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(value)) << value;
    else
      EXPECT_EQ(value, c.value);
    std::vector<std::string> lines;
    for (const qm::LogLine& l : qm::Console::TakeNew()) {
      EXPECT_EQ(l.type, qm::LineKind::Exception) << l.text;
      lines.push_back(l.text);
    }
    // The full list is compared, so an extra line fails too, and an empty list demands silence.
    EXPECT_EQ(lines, c.lines);
  }
}
