/*
 * Checks what the game's logging calls hand to attribution and analytics. The log reads level and
 * diamonds from the shared save object, so tests fill that in before they log. Attribution events
 * are read back as JSON lines and compared with their token and ordered parameters. Analytics
 * records are built directly, and their fields are checked before they are passed on.
 */
#include <climits>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "services/AppLogRecords.h"
#include "services/ServicesScene.h"

namespace {

using AttributionTest = qmtest::ServicesScene;

TEST(AttributionSettings, EveryShippedTokenIsASixCharacterTokenOfItsOwn) {
  std::ifstream in(QM_ASSET_DIR "/settings.json");
  std::stringstream text;
  text << in.rdbuf();
  auto shipped = nlohmann::json::parse(text.str());
  std::set<std::string> seen;
  for (const auto& [key, value] : shipped.items()) {
    // True for keys that do not begin with the prefix: a search limited to position 0 finds it
    // there or not at all.
    if (key.rfind("attribution_token_", 0) != 0) continue;
    // Stops the test here because reading a non-string value as a string would throw.
    ASSERT_TRUE(value.is_string()) << key;
    EXPECT_TRUE(AdjustEventID::IsToken(value.get<std::string>())) << key;
    // The insertion fails for a token already seen, which would make two events report as one.
    EXPECT_TRUE(seen.insert(value.get<std::string>()).second) << key << " repeats another token";
  }
  // A missing key becomes an empty string and so fails the length check instead of throwing.
  const std::string key = shipped.value("ad_app_key", "");
  EXPECT_EQ(key.size(), 8u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(AttributionTest, EventsCarryTheLevelAndDiamondsFirstAndTheirPairsInOrder) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MaxGunLevel = 12;
  save.DiamondNum = 340;
  save.NowLevel = 9;
  log->LogRankGet(4);
  log->LogLevelUp("6");
  log->LogGunUnlock(13);
  log->LogStartBattle();
  log->LogJiaoChengBuy1();
  log->LogEndlessMode();
  log->LogInsisteAd();
  // Empty hooks: no event, no console line.
  qm::Console::Clear();
  log->LogAddTiLi();
  log->LogBGM(true);
  log->LogSummonSpPet();
  EXPECT_TRUE(qm::Console::all().empty());

  auto lines = AttributionLines();
  ASSERT_EQ(lines.size(), 7u);
  // Puts the shared parameters before the event's own, so comparing the arrays also checks the
  // order.
  auto with = [&](std::vector<std::pair<std::string, std::string>> own) {
    auto p = Base();
    p.insert(p.end(), own.begin(), own.end());
    return Pairs(p);
  };
  EXPECT_EQ(lines[0]["token"], Token("quest_complete"));
  EXPECT_EQ(lines[0]["params"], with({{"id", "11"}, {"name", "4"}}));
  EXPECT_EQ(lines[1]["token"], Token("LogLevelUp"));
  EXPECT_EQ(lines[1]["params"], with({{"playerlevel", "6"}}));
  EXPECT_EQ(lines[2]["token"], Token("LogGunUnlock"));
  // The 13 comes from the argument, not from the saved gun level of 12. The stage id of 9 below is
  // read from the save object, as that call takes no argument.
  EXPECT_EQ(lines[2]["params"], with({{"gunlevel", "13"}}));
  EXPECT_EQ(lines[3]["token"], Token("stage_start"));
  EXPECT_EQ(lines[3]["params"], with({{"id", "9"}}));
  EXPECT_EQ(lines[4]["token"], Token("guide_step"));
  EXPECT_EQ(lines[4]["params"], with({{"id", "7"}, {"name", "快捷购买"}}));
  EXPECT_EQ(lines[5]["token"], Token("LogEndlessMode"));
  EXPECT_EQ(lines[5]["params"], nlohmann::json::array()) << "the first send form carries no parameters";
  EXPECT_EQ(lines[6]["token"], Token("ad"));
  EXPECT_EQ(lines[6]["params"], with({{"id", "插屏"}, {"type", "0"}}));
}

TEST_F(AttributionTest, AMalformedTokenSettingSendsNothingAndNamesOnlyTheSetting) {
  qm::Settings::Set("attribution_token_LogLike", "NOT-A-TOKEN");
  log->LogLike();
  log->LogLike();
  EXPECT_TRUE(AttributionLines().empty());
  int warnings = 0;
  for (const auto& line : qm::Console::all()) {
    // The faulty value must not appear in any console line; just the setting's name may.
    EXPECT_EQ(line.text.find("NOT-A-TOKEN"), std::string::npos);
    warnings += line.text.find("attribution_token_LogLike") != std::string::npos;
  }
  // Two calls with the same bad setting give one warning, not one per call.
  EXPECT_EQ(warnings, 1);
}

struct AmountCase {
  double amount;
  int field;
};

TEST_F(AttributionTest, AnalyticsRecordsTakeTheLevelAndSaturateCoinAmounts) {
  SaveDataCom::Instance().MaxGunLevel = 23;
  // Fractions are cut toward zero, so 1234.9 gives 1234 and -7.5 gives -7. Amounts beyond the int
  // range stop at its nearest end, infinities included, and not-a-number gives 0.
  const AmountCase cases[] = {
      {0, 0},           {1234.9, 1234},         {-7.5, -7},
      {2147483647.0, INT_MAX}, {1e15, INT_MAX},  {-1e15, INT_MIN},
      {INFINITY, INT_MAX},     {-INFINITY, INT_MIN}, {NAN, 0},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.amount);
    gt_get_coins got;
    got.coin_type = "金币";
    got.method = "离线收益";
    // Converting a double such as 1e15 straight to int is undefined in C++, so the limiting has to
    // happen in the record's field.
    got.coin_num = c.amount;
    got.coin_left = SaveDataCom::Instance().CoinsNum + c.amount;
    gt_shoptrade trade;
    trade.coin_num = c.amount;
    // The level was not assigned here: the record takes it from the save object by itself.
    EXPECT_EQ(got.lev, 23);
    EXPECT_EQ(static_cast<int>(got.coin_num), c.field);
    EXPECT_EQ(static_cast<int>(trade.coin_num), c.field);
    qm::Console::Clear();
    AppLogManager::Instance()->CallAppLog(got);
    AppLogManager::Instance()->CallAppLog(trade);
    EXPECT_TRUE(qm::Console::all().empty());
  }
  gt_end_play end;
  // A new record starts as not passed, so a caller has to set the field for a win.
  EXPECT_EQ(end.passed, "no");
  EXPECT_EQ(AppLogManager::Instance()->GunAbcVersion, "D");
}

}  // namespace
