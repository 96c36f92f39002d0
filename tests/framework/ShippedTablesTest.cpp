// Every table the game ships, in both languages, loaded the way the game loads it, with
// the invariants the board, the panels and the battle rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/AchievementPool.h"
#include "framework/AirDropPool.h"
#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "framework/DailyADPool.h"
#include "framework/DailyMissionPool.h"
#include "framework/EnemyGradeAndHpPool.h"
#include "framework/FreeGiftPool.h"
#include "framework/FreeLevelUpPool.h"
#include "framework/GameLevelPool.h"
#include "framework/GetAssetData.h"
#include "framework/GunTypePool.h"
#include "framework/LevelAndEnemyGradePool.h"
#include "framework/LuckyWheelPool.h"
#include "framework/OfflineIncomePool.h"
#include "framework/PlayerLevelData.h"
#include "framework/QuickBuyPool.h"
#include "framework/RankRewardPool.h"
#include "framework/RankTaskPool.h"
#include "framework/SignInPool.h"
#include "framework/TableError.h"
#include "framework/TableNumber.h"
#include "framework/TimeItemPool.h"
#include "platform/core/Entity.h"
#include "support/EngineFixture.h"

using namespace CompoundInterface;

namespace {

// Lead bytes E4 to E9 start the characters U+4000 to U+9FFF, and continuation bytes stay below C0,
// so they cannot match by accident. The loop needs unsigned char, since a signed one would make
// these bytes negative. Full-width punctuation alone does not count as Chinese.
bool HasChinese(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0xE4 && c <= 0xE9) return true;  // lead bytes of the CJK block
  return false;
}

// The money value of a table price (suffixes by powers of 1000).
double Money(const std::string& text) {
  const std::string suffixes = "KMBTPEZY";
  double factor = 1;
  std::string number = text;
  // The position of the suffix gives the power: B is at index 2, so the factor is multiplied three
  // times and "2.50B" is 2.5 times 1e9. Without a suffix the factor stays 1.
  if (size_t at = suffixes.find(text.back()); at != std::string::npos) {
    for (size_t i = 0; i <= at; ++i) factor *= 1000;
    number.pop_back();
  }
  // The text must be a valid money text, because the parsed number is used without a check.
  return *TableNumber::ParseDouble(number) * factor;
}

// Builds the path from the table name, with "zh" added for Chinese. A failed load is recorded as a
// test failure and an empty table is returned, so the caller's own size check ends the test
// instead of an exception.
template <class Table>
Table Load(const std::string& name, bool zh) {
  std::string path = "ComResources/Data/" + name + (zh ? "zh" : "");
  std::optional<Table> t;
  try {
    t = Table::Load(path);
  } catch (const TableError& e) {
    ADD_FAILURE() << e.what();
  }
  // Also reached after a TableError, so that case reports both its message and the path.
  if (!t) {
    ADD_FAILURE() << path << " did not load";
    return Table();
  }
  return *t;
}

}  // namespace

// One merge table in one language; no table may write an error line (a missing column) or
// a note (a cell read as its column's default).
class ShippedTables : public qmtest::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Throws away what the engine setup wrote, so TearDown judges only the lines of the test
    // itself.
    qm::Console::TakeNew();
  }
  void TearDown() override {
    // Runs after each test body, so a missing column fails the test even when no expectation looks
    // at that field.
    for (const qm::LogLine& l : qm::Console::TakeNew()) {
      EXPECT_NE(l.type, qm::LineKind::Error) << l.text;
      EXPECT_NE(l.type, qm::LineKind::Exception) << l.text;
    }
    EngineTest::TearDown();
  }
  // The test parameter picks the language: false loads the English table, true the Chinese one.
  template <class Table>
  Table Shipped(const std::string& name) const {
    return Load<Table>(name, GetParam());
  }
  bool zh() const { return GetParam(); }
};

// The reward rows of free gifts and air drops: one row per best level, a chance and two levels.
template <class Row>
void ExpectRewardRows(const std::vector<Row>& rows) {
  // ASSERT leaves only this helper, not the calling test, so the second table is still checked
  // when the first has the wrong size.
  ASSERT_EQ(rows.size(), 50u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].level, static_cast<int>(i) + 1);
    // The column holds a percentage that the record turns into a fraction, so 35 arrives as 0.35.
    EXPECT_GE(rows[i].randomWeight, 0.0f);
    EXPECT_LE(rows[i].randomWeight, 1.0f);
    EXPECT_GE(rows[i].randomLevel1, 1);
    // Keeps a reward from exceeding the best level the player has; in row 1 both levels can only
    // be 1.
    EXPECT_LE(rows[i].randomLevel2, rows[i].level);
  }
}

TEST_P(ShippedTables, GunsGrowInPriceAndIncomeLevelByLevel) {
  auto bows = Shipped<BowsPool>("BowsPool");
  ASSERT_EQ(bows.allBows.size(), 50u);
  for (size_t i = 0; i < bows.allBows.size(); ++i) {
    const Bow& b = bows.allBows[i];
    SCOPED_TRACE(b.name);
    // Rows are found by position, so level n has to sit at index n - 1.
    EXPECT_EQ(b.level, static_cast<int>(i) + 1);
    // Works both ways: an English name with Chinese characters fails just like an untranslated
    // Chinese one.
    EXPECT_EQ(HasChinese(b.name), zh());
    EXPECT_EQ(b.icon.path, "ComResources/2DPrefabs/Gun");
    // The model is numbered by level, so a row in the wrong place would show another gun.
    EXPECT_EQ(b.displayPrefab.path, "ComResources/3DPrefabs/Gun/" + std::to_string(i + 1));
    EXPECT_GT(b.planePriceCoefficient, 1.0f);
    EXPECT_GT(b.diamondPrice, 0);
    if (i > 0) {
      // Prices and incomes grow with the level, prices a little faster.
      const Bow& prev = bows.allBows[i - 1];
      // Prices are texts with suffixes and must become numbers before two levels can be divided,
      // for example when one ends in K and the next in M.
      double priceStep = Money(b.planePrice) / Money(prev.planePrice);
      double incomeStep = b.profitPerSecond / prev.profitPerSecond;
      EXPECT_GT(incomeStep, 2.0);  // a merge gives more than its two guns earned
      // The factor gives the price two percent of room: an income step of 2.1 needs a price step
      // above 2.058.
      EXPECT_GT(priceStep, incomeStep * 0.98);
      EXPECT_GE(b.mergeExp, prev.mergeExp);
    }
  }
  // A level-1 gun pays its price back within minutes, a level-50 gun within a few hours.
  EXPECT_LT(Money(bows.allBows[0].planePrice) / bows.allBows[0].profitPerSecond, 120.0);
  // Price divided by income per second is a time in seconds, and the limit here is 14400.
  EXPECT_LT(Money(bows.allBows[49].planePrice) / bows.allBows[49].profitPerSecond, 4 * 3600.0);
}

TEST_P(ShippedTables, QuickBuyRowsSellExistingGunsAndOfferOnlyGunsThatExist) {
  auto quick = Shipped<QuickBuyPool>("QuickBuyPool");
  auto levelUp = Shipped<FreeLevelUpPool>("FreeLevelUpPool");
  ASSERT_EQ(quick.quickBuyPools.size(), 50u);
  // The loop over k below reads rows 0 to 3, so fewer rows must stop the test here.
  ASSERT_GE(levelUp.freeLevelUpDatas.size(), 4u);
  for (size_t i = 0; i < quick.quickBuyPools.size(); ++i) {
    const QuickBuyData& q = quick.quickBuyPools[i];
    int best = static_cast<int>(i) + 1;
    EXPECT_EQ(q.level, best);
    // An ASSERT, because the checks below read the first entry.
    ASSERT_FALSE(q.coinsBuy.empty());
    EXPECT_LE(q.coinsBuy.size(), 5u);
    for (size_t k = 0; k < q.coinsBuy.size(); ++k) {
      EXPECT_LE(q.coinsBuy[k], best);
      if (k > 0) {
        // Strictly falling, so there are no duplicates and the first entry is the highest coin
        // level, which the checks below build on.
        EXPECT_LT(q.coinsBuy[k], q.coinsBuy[k - 1]);  // highest coin level first
      }
    }
    EXPECT_LE(q.AdGift, q.coinsBuy[0]);
    ASSERT_FALSE(q.diamondBuy.empty());
    // Below best level 6 the two rows are not compared. From there on the diamond level lies
    // strictly between the highest coin level and the best level; with best 6 and diamond level 5,
    // coins may reach 4.
    if (best >= 6) {
      EXPECT_GT(q.diamondBuy[0], q.coinsBuy[0]);  // no level is both a coin and a diamond row
      EXPECT_LT(q.diamondBuy[0], best);
    }
    // Every free level-up offer the purchase can roll is a gun that exists.
    for (int k = 0; k < 4; ++k) {
      // Ids count from 0, so a highest coin level of 10 gives the ids 9, 8, 7 and 6, each paired
      // with its own level-up row. Adding pluslevel may reach 49 at most, the id of the level-50
      // gun.
      int boughtId = q.coinsBuy[0] - 1 - k;
      // Low rows have fewer than four levels beneath them; with a highest coin level of 1 only k =
      // 0 is left.
      if (boughtId >= 0) {
        EXPECT_LE(boughtId + levelUp.freeLevelUpDatas[static_cast<size_t>(k)].pluslevel, 49);
      }
    }
  }
  for (const FreeLevelUpData& f : levelUp.freeLevelUpDatas) {
    EXPECT_GE(f.levelupchance, 0.0f);
    EXPECT_LE(f.levelupchance, 1.0f);
  }
}

// Both tables share one layout under different type names, so one template checks them.
TEST_P(ShippedTables, FreeGiftsAndAirDropsGiveGunsUpToTheBestLevel) {
  ExpectRewardRows(Shipped<FreeGiftPool>("FreeGiftPool").freeGiftDatas);
  ExpectRewardRows(Shipped<AirDropPool>("AirDropPool").airDropDatas);
}

TEST_P(ShippedTables, PlayerLevelsGrowTheBoardToTwelveSpaces) {
  auto players = Shipped<PlayerLevelData>("PlayerLevelData").playerLevelDatas;
  ASSERT_EQ(players.size(), 40u);
  for (size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i].playerLevel, static_cast<int>(i) + 1);
    EXPECT_GT(players[i].levelUpEXP, 0);
    // Level 1 has 4 spaces and each level adds one until level 9 reaches 12; later rows stay
    // there.
    EXPECT_EQ(players[i].MaxSpace, std::min(static_cast<int>(i) + 4, 12));
    EXPECT_TRUE(TableNumber::IsMoneyText(players[i].levelUpReward));
  }
}

TEST_P(ShippedTables, ShopCardsAreNineIncomeAndSevenDiscountCards) {
  auto cards = Shipped<BuffCardPool>("BuffCardPool").allCards;
  int income = 0, discount = 0;
  for (const BuffCard& c : cards) {
    EXPECT_TRUE(TableNumber::IsMoneyText(c.price)) << c.price;
    EXPECT_EQ(HasChinese(c.name), zh());
    // card1 tells the kinds apart, 1 for income and 2 for discount. Other values are not counted,
    // so a new kind does not break the test.
    if (c.card1 == 1) ++income;
    if (c.card1 == 2) {
      ++discount;
      EXPECT_LT(c.discount, 100.0f);
    }
  }
  EXPECT_EQ(income, 9);
  EXPECT_EQ(discount, 7);
}

TEST_P(ShippedTables, OfflineIncomeRowsAreHoursOneAfterAnotherBeyondADay) {
  auto offline = Shipped<OfflineIncomePool>("OfflineIncomePool").offlineIncomeDatas;
  ASSERT_FALSE(offline.empty());
  EXPECT_EQ(offline.front().minTime, 0.0f);
  EXPECT_GT(offline.back().maxTime, 86400.0f);  // a full day's absence finds its row
  // Written as i + 1 < size because each row is compared with the next one. The last row is
  // therefore not held to one hour.
  for (size_t i = 0; i + 1 < offline.size(); ++i) {
    // Exact comparison of floats works here, since whole seconds up to 16777216 have no rounding
    // error.
    EXPECT_EQ(offline[i].maxTime - offline[i].minTime, 3600.0f);
    // Leaves neither a gap nor an overlap, so a time of absence cannot fall between two rows.
    EXPECT_EQ(offline[i + 1].minTime, offline[i].maxTime);
  }
}

TEST_P(ShippedTables, TimedItemsCostMoreDiamondsForLonger) {
  auto time = Shipped<TimeItemPool>("TimeItemPool").timeItemDatas;
  ASSERT_EQ(time.size(), 3u);
  EXPECT_LT(time[0].diamond, time[1].diamond);
  EXPECT_LT(time[1].diamond, time[2].diamond);
  EXPECT_EQ(HasChinese(time[0].item), zh());
}

TEST_P(ShippedTables, SignInHasSevenDaysInOrder) {
  auto signIn = Shipped<SignInPool>("SignInPool").signInDatas;
  ASSERT_EQ(signIn.size(), 7u);
  // A day is looked up by its place, so the numbers have to run from 1 to 7.
  for (size_t i = 0; i < signIn.size(); ++i) EXPECT_EQ(signIn[i].checkdays, static_cast<int>(i) + 1);
}

TEST_P(ShippedTables, LuckyWheelChancesAddUpToAHundred) {
  auto wheel = Shipped<LuckyWheelPool>("LuckyWheelPool").luckyWheelDatas;
  ASSERT_EQ(wheel.size(), 6u);
  int sum = 0;
  for (const LuckyWheelData& w : wheel) {
    // A segment with chance 0 could not be won, yet the sum below would not reveal it.
    EXPECT_GT(w.probability, 0);
    EXPECT_EQ(HasChinese(w.prize), zh());
    sum += w.probability;
  }
  EXPECT_EQ(sum, 100);
  // The place matters, not just the text: the third segment must hold this prize in both
  // languages.
  EXPECT_NE(wheel[2].prize.find("20"), std::string::npos);  // the 20-diamond segment
}

TEST_P(ShippedTables, AchievementsAskForGunsAMergeCanMake) {
  auto achievements = Shipped<AchievementPool>("AchievementPool").achievementDatas;
  ASSERT_FALSE(achievements.empty());
  for (size_t i = 0; i < achievements.size(); ++i) {
    EXPECT_EQ(achievements[i].id, static_cast<int>(i) + 1);
    EXPECT_GE(achievements[i].unlockLevel, 2);  // a merge makes level 2 and up
    // Level 50 is the highest gun in BowsPool, so a higher goal could not be reached.
    EXPECT_LE(achievements[i].unlockLevel, 50);
    EXPECT_GE(achievements[i].getNum, 1);
    EXPECT_GE(achievements[i].starNum, 1);
    EXPECT_LE(achievements[i].starNum, 5);
  }
  // Asks only for rows; missing columns in this table are caught in TearDown.
  EXPECT_FALSE(Shipped<DailyMissionPool>("DailyMissionPool").dailyMissionDatas.empty());
}

TEST_P(ShippedTables, DailyVideoGiftsAreSevenGunGoldOrDiamondDays) {
  auto daily = Shipped<DailyADPool>("DailyADPool").DailyADDatas;
  ASSERT_EQ(daily.size(), 7u);
  for (size_t i = 0; i < daily.size(); ++i) {
    EXPECT_EQ(daily[i].id, static_cast<int>(i) + 1);
    // These words are compared as they stand, so the Chinese table must keep them in English.
    EXPECT_TRUE(daily[i].item == "Gun" || daily[i].item == "Gold" || daily[i].item == "Diamond");
    EXPECT_GT(daily[i].number, 0);
  }
  EXPECT_EQ(daily[2].item, "Gold");
}

TEST_P(ShippedTables, RanksNeedMoreTasksEachAndTheEightTasksAreInOrder) {
  auto ranks = Shipped<RankRewardPool>("RankRewardPool").rankRewardDatas;
  ASSERT_FALSE(ranks.empty());
  // Starts at 1 to have a previous row. Equal counts fail too, because two ranks would then be
  // reached at once.
  for (size_t i = 1; i < ranks.size(); ++i) EXPECT_GT(ranks[i].task_times, ranks[i - 1].task_times);

  auto tasks = Shipped<RankTaskPool>("RankTaskPool").rankTaskDatas;
  ASSERT_EQ(tasks.size(), 8u);
  for (size_t i = 0; i < tasks.size(); ++i) {
    EXPECT_EQ(tasks[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(HasChinese(tasks[i].task_desc), zh());
  }
  // The eighth task has a placeholder in its text, which a translation must not drop.
  EXPECT_NE(tasks[7].task_desc.find("{0}"), std::string::npos);
}

// Runs each test above once per language. The lambda puts the language into the test name, so a
// failure shows which table is wrong.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTables, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// The battle tables exist in one language only, so this fixture takes no parameter.
class ShippedBattleTables : public qmtest::EngineTest {};

TEST_F(ShippedBattleTables, DataObjectLoadsFourConsistentTables) {
  // Empties the console first, so the check for no output further down covers just this load.
  qm::Console::TakeNew();
  qm::Entity* go = qm::Entity::Create("GetAssetData");
  go->Add<GetAssetData>();
  // Adding the component has to set Instance and load the tables at once, as no frame runs in
  // between.
  ASSERT_TRUE(GetAssetData::Instance);
  const GetAssetData& data = *GetAssetData::Instance;
  ASSERT_TRUE(data.gameLevelPool && data.gunTypePool && data.levelAndEnemyGradePool && data.enemyGradeAndHpPool);
  EXPECT_TRUE(qm::Console::TakeNew().empty());

  const auto& levels = data.gameLevelPool->gameLevelDatas;
  // Levels run from 0 to 300, so a level number is also its row index.
  ASSERT_EQ(levels.size(), 301u);
  for (size_t n = 0; n < levels.size(); ++n) {
    const GameLevelData& l = levels[n];
    EXPECT_EQ(l.game_level, static_cast<int>(n));
    // The six kinds of enemy have to add up to the total, or a battle would announce a different
    // number than its parts give.
    EXPECT_EQ(l.KniefEnemy + l.HandGunEnemy + l.ShouLeiEnemy + l.AKEnemy + l.SniperEnemy + l.RPGEnemy, l.TotalCount);
    EXPECT_GT(l.TotalCount, 0);
    EXPECT_GE(l.StartPoint, 1);
    EXPECT_LE(l.StartPoint, 3);  // the battle scenes have three spawn points
    EXPECT_LE(l.ShotHeadCount, l.TotalCount);
    EXPECT_GE(l.LianShaCount, 2);
    // Growth is compared from level 2 on, so level 0 may have more enemies than level 1.
    if (n > 1) {
      EXPECT_GE(l.TotalCount, levels[n - 1].TotalCount);
    }
  }
  EXPECT_GE(levels[300].TotalCount, 2 * levels[1].TotalCount);  // battles grow

  const auto& guns = data.gunTypePool->gunTypeDatas;
  ASSERT_EQ(guns.size(), 50u);
  for (size_t i = 0; i < guns.size(); ++i) {
    EXPECT_EQ(guns[i].id, static_cast<int>(i) + 1);
    EXPECT_GT(guns[i].attack, 0.0f);
    EXPECT_GT(guns[i].speed, 0.0f);
  }
  // The level-50 row also arms the powerful gun: a fast rotary gun.
  EXPECT_LE(guns[49].speed, 0.1f);
  EXPECT_GE(guns[49].bulletCount, 50);

  // Collects the grades that have hit points, to test the level table against below.
  std::set<int> grades;
  const auto& hp = data.enemyGradeAndHpPool->enemyGradeAndHpDatas;
  for (size_t i = 0; i < hp.size(); ++i) {
    grades.insert(hp[i].grade);
    if (i > 0) {
      EXPECT_GT(hp[i].enemyhp, hp[i - 1].enemyhp);  // harder grades have more hit points
    }
  }
  const auto& levelGrades = data.levelAndEnemyGradePool->levelAndEnemyGradeDatas;
  ASSERT_EQ(levelGrades.size(), 301u);
  for (size_t n = 0; n < levelGrades.size(); ++n) {
    EXPECT_EQ(levelGrades[n].level, static_cast<int>(n));
    // A set holds a grade once at most, so 0 here means that a level asks for a grade without hit
    // points.
    EXPECT_EQ(grades.count(levelGrades[n].enemygrade), 1u) << "level " << n;
    if (n > 0) {
      // Equal grades are allowed, since several levels may share one.
      EXPECT_GE(levelGrades[n].enemygrade, levelGrades[n - 1].enemygrade);
    }
  }
}

namespace {
// Keeps the bytes exactly as stored, so even a different line ending counts as a difference.
std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// The shipped files are exactly what the documented generator writes, so its formulas
// describe the game's numbers.
TEST(ShippedTableFiles, MatchTheGenerator) {
  // The command's output is thrown away and only its exit status counts. A machine without Python
  // skips the test instead of failing it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  namespace fs = std::filesystem;
  fs::path assets = QM_ASSET_DIR;
  // The tools folder is expected beside the asset folder, not inside it.
  fs::path script = assets.parent_path() / "tools" / "gen_tables.py";
  qmtest::TempDir out;
  // Single quotes keep a path with spaces together in the shell.
  std::string command = "python3 '" + script.string() + "' --out '" + out.path() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int files = 0;
  for (const char* folder : {"ComResources/Data", "Data"}) {
    // Goes from generated to shipped files, which finds changed and missing ones.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(out.path()) / folder)) {
      SCOPED_TRACE(e.path().string());
      fs::path shipped = assets / folder / e.path().filename();
      ASSERT_TRUE(fs::exists(shipped));
      EXPECT_EQ(FileText(e.path()), FileText(shipped)) << "run tools/gen_tables.py and commit its output";
      ++files;
    }
    // Goes the other way, to find a shipped table that the generator does not write. Only .csv
    // files count, so other files may lie in these folders.
    for (const fs::directory_entry& e : fs::directory_iterator(assets / folder))
      if (e.path().extension() == ".csv") {
        EXPECT_TRUE(fs::exists(fs::path(out.path()) / folder / e.path().filename())) << e.path();
      }
  }
  // 16 times 2 plus 4 is 36. The count also fails when the generator writes too little, which the
  // loops alone would not notice for a new or empty folder.
  EXPECT_EQ(files, 36);  // sixteen merge tables in two languages, four battle tables
}
