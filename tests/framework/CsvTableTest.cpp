// The CSV form of the table files and the loader's errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/CsvTable.h"
#include "framework/QuickBuyPool.h"
#include "framework/SignInPool.h"
#include "framework/TableLoader.h"
#include "platform/Assets.h"
#include "support/EngineFixture.h"

TEST(CsvTable, ReadsQuotedCellsLineBreaksAndBothLineEnds) {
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
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
    }
  }
}

// A table folder of its own, in place of the shipped assets.
class TableFiles : public qmtest::OwnAssetsTest {
 protected:
  void Write(const std::string& resource, const std::string& text) { WriteAsset(resource + ".csv", text); }
};

TEST_F(TableFiles, DamagedTableNamesFileRowLineAndColumn) {
  std::string text = "check_in_days,reward_diamond\n";
  for (int d = 1; d <= 7; ++d) text += std::to_string(d) + ",5\n";
  Write("Data/SignIn", text);
  ASSERT_TRUE(TableLoader::Load<CompoundInterface::SignInPool>("Data/SignIn").has_value());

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
    EXPECT_EQ(std::string(e.what()).rfind("Data/Quick.csv: row 1 (line 3), column coin_buy: ", 0), 0u) << e.what();
  }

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
  qm::Console::TakeNew();
  Write("Data/Quick", "gun_level,diamond_buy,coin_buy,AD_gift\n1,1,1,1\n");
  EXPECT_FALSE(TableLoader::TryLoad<CompoundInterface::QuickBuyPool>("Data/Quick").has_value());
  EXPECT_FALSE(TableLoader::TryLoad<CompoundInterface::QuickBuyPool>("Data/Nothing").has_value());
  EXPECT_FALSE(TableLoader::Load<CompoundInterface::QuickBuyPool>("Data/Nothing").has_value());
  std::vector<qm::LogLine> lines = qm::Console::TakeNew();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, qm::LogType::Exception);
  EXPECT_NE(lines[0].text.find("Data/Quick.csv"), std::string::npos);
  EXPECT_NE(lines[0].text.find("1 rows, its users need 50"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[1].text.find("Data/Nothing"), std::string::npos);

  // Still reported while the game's logger is off.
  qm::Trace::SetLoggerEnabled(false);
  EXPECT_FALSE(TableLoader::TryLoad<CompoundInterface::QuickBuyPool>("Data/Quick").has_value());
  qm::Trace::SetLoggerEnabled(true);
  EXPECT_EQ(qm::Console::TakeNew().size(), 1u);
}
