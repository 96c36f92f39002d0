// The speed-up and income-boost countdowns, offline income over absences of different
// lengths, the offline gift boxes and the focus rules, from prepared save files and the
// device clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ComEventCenter.h"
#include "framework/OfflineIncomePool.h"
#include "framework/PanelBase.h"
#include "framework/PanelManager.h"
#include "merge/MergeHudFixture.h"

using qmtest::MergeHudTest;

namespace {

constexpr const char* kNow = "2026-03-02T12:00:00";

class BoostTest : public MergeHudTest {};

TEST_F(BoostTest, ASpeedUpCountsDownToSpeedOne) {
  SaveDataCom r = Record(Spaces({3}));  // 19.1 coins per second
  r.LastSpeedTime = 5;
  r.CoinsNum = 0;
  r.MaxGunLevel = 3;  // no free gifts
  StartHud(r);
  // The start used one second at once.
  EXPECT_FLOAT_EQ(Save().LastSpeedTime, 4);
  EXPECT_EQ(Save().speed, 2);
  EXPECT_EQ(Text("text_SpeedButton"), "00:04");
  EXPECT_EQ(Text("text_Speed"), "speed×<color=#23FF00>200%</color>");
  StepSeconds(2.5);
  EXPECT_EQ(Text("text_SpeedButton"), "00:02");
  EXPECT_NEAR(Save().CoinsNum, 5 * 19.1, 1e-9);  // two ticks a second
  StepSeconds(2.1);
  EXPECT_EQ(Save().speed, 1);
  EXPECT_FLOAT_EQ(Save().LastSpeedTime, 0);
  EXPECT_EQ(Text("text_SpeedButton"), "×2");
  EXPECT_EQ(Text("text_Speed"), "speed×100%");
  nlohmann::json file = SavedFile();
  EXPECT_EQ(file["speed"], 1.0);
  EXPECT_EQ(file["LastSpeedTime"], 0.0);
}

TEST_F(BoostTest, WithoutASpeedUpTheButtonReadsXTwo) {
  StartHud(Record(Spaces({0})));
  EXPECT_EQ(Save().speed, 1);
  EXPECT_EQ(Text("text_SpeedButton"), "x2");
}

TEST_F(BoostTest, RestartingTheSpeedUpKeepsOneCountdown) {
  SaveDataCom r = Record(Spaces({0}));
  r.LastSpeedTime = 30;
  StartHud(r);
  Save().LastSpeedTime += 60;  // a speed-up bought on top
  Controller().StartSpeedTime();
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
  EXPECT_FLOAT_EQ(Save().LastSpeedTime, 88);
  StepSeconds(10.5);
  EXPECT_FLOAT_EQ(Save().LastSpeedTime, 78);
  EXPECT_EQ(Text("text_SpeedButton"), "01:18");
}

TEST_F(BoostTest, AnIncomeBoostMultipliesTheIncomeByFiveUntilItRunsOut) {
  SaveDataCom r = Record(Spaces({3}));
  r.income = 5;
  r.LastIncomeTime = 3;
  StartHud(r);
  EXPECT_DOUBLE_EQ(Controller().TotalMoney, 19.1 * 5);
  EXPECT_EQ(Text("text_GoldSecond"), "95.50/s");
  EXPECT_EQ(Text("text_Income"), "income×<color=#23FF00>500%</color>");
  EXPECT_TRUE(Active("DropCoinsParticle(Clone)"));
  StepSeconds(2.1);
  EXPECT_FLOAT_EQ(Save().income, 1);
  EXPECT_FLOAT_EQ(Save().LastIncomeTime, 0);
  EXPECT_DOUBLE_EQ(Controller().TotalMoney, 19.1);
  EXPECT_EQ(Text("text_GoldSecond"), "19.10/s");
  EXPECT_EQ(Text("text_Income"), "income×100%");
  EXPECT_FALSE(Active("DropCoinsParticle(Clone)"));
  EXPECT_EQ(SavedFile()["income"], 1.0);
}

TEST_F(BoostTest, AStartWithoutBoostTimeLeftChangesNothingAndPlaysNoDrop) {
  SaveDataCom r = Record(Spaces({3}));
  StartHud(r);
  EXPECT_FLOAT_EQ(Save().income, 1);
  EXPECT_FLOAT_EQ(Save().LastIncomeTime, 0);
  for (const auto& play : backend.audioLog) EXPECT_NE(play.clip, "ComResources/Audio/Drop");
  EXPECT_EQ(qm::Entity::Find("DropCoinsParticle(Clone)"), nullptr);
}

class OfflineTest : public MergeHudTest {
 protected:
  // A record of a player who left `seconds` before kNow with one gun of 19.1 coins a second.
  SaveDataCom Away(double seconds) {
    Drive(std::string("clock ") + kNow);
    SaveDataCom r = Record(Spaces({3}));
    r.PlayerLevel = 1;  // four spaces, three of them free
    r.MaxGunLevel = 3;
    r.LastOpenGameTime = qm::DateTime::Now().AddSeconds(-seconds);
    return r;
  }
  std::vector<std::string> BoxNames() {
    std::vector<std::string> out = Boxes();
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(OfflineTest, AbsencesPayByTheHourBandsOfTheTable) {
  struct Case {
    double away;
    double paid;
  } cases[] = {
      {3 * 3600 + 1200, 3 * 19.1 * 3600 * 0.5 + 1200 * 19.1 * 0.5},  // rows 0 to 2 in full, 20 min of row 3
      {2 * 3600, 2 * 19.1 * 3600 * 0.5},                              // exactly 2 h: nothing of row 2
      // 30 h counts one day: the 24 hour rows at 50, 40, 35, 30 and 25 %.
      {30 * 3600, 19.1 * 3600 * (4 * 0.5 + 4 * 0.4 + 4 * 0.35 + 6 * 0.3 + 6 * 0.25)},
  };
  for (const Case& c : cases) {
    StartHud(Away(c.away));
    const auto& rows = Controller().OfflineIncomePool->offlineIncomeDatas;
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_NEAR(Controller().offlineMoney, c.paid, c.paid * 1e-5) << c.away;
    EXPECT_TRUE(Controller().is_show_offline);
    EXPECT_TRUE(Controller().isFirst);
    EXPECT_EQ(Save().LastOpenGameTime.ToString(), "2026-03-02 12:00:00");
    SaveDataCom::Unload();
  }
}

TEST_F(OfflineTest, UnderAnHourPaysNothingAndKeepsTheLeaveTime) {
  SaveDataCom r = Away(59 * 60);
  const qm::DateTime left = r.LastOpenGameTime;
  StartHud(r);
  EXPECT_EQ(Controller().offlineMoney, 0);
  EXPECT_FALSE(Controller().is_show_offline);
  EXPECT_FALSE(Controller().isFirst);
  EXPECT_EQ(Save().LastOpenGameTime, left);
}

TEST_F(OfflineTest, TheOfflinePopupIsAskedForWithThePay) {
  SaveDataCom r = Away(2 * 3600);
  Start(r);
  qm::Trace::SetLoggerEnabled(true);
  qm::Console::TakeNew();
  // A second computation, as a later return would make it.
  Save().LastOpenGameTime = qm::DateTime::Now().AddHours(-2);
  Controller().ComputeOfflineTime();
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"OfflinePanel"});
}

TEST_F(OfflineTest, NoPayBeforeAnyLeaveTimeOrDuringTheTutorial) {
  for (int variant = 0; variant < 3; ++variant) {
    SaveDataCom r = Away(5 * 3600);
    if (variant == 0) r.LastOpenGameTime = qm::DateTime(2019, 1, 1);  // never recorded
    if (variant == 1) r.LastOpenGameTime = qm::DateTime(2018, 6, 1);
    if (variant == 2) r.HaveComputeEnterGame = false;
    StartHud(r);
    StepSeconds(0.1);
    EXPECT_EQ(Controller().offlineMoney, 0) << variant;
    EXPECT_FALSE(Controller().is_show_offline) << variant;
    EXPECT_TRUE(Boxes().empty()) << variant;
    SaveDataCom::Unload();
  }
}

TEST_F(OfflineTest, PastTheTableTheLastRowPaysNotTheFirst) {
  StartHud(Away(10));
  // A table whose rows end at 2 h; an absence of 5 h lies past it.
  CompoundInterface::OfflineIncomePool table;
  table.offlineIncomeDatas.resize(2);
  table.offlineIncomeDatas[0].minTime = 0;
  table.offlineIncomeDatas[0].maxTime = 3600;
  table.offlineIncomeDatas[0].multiple = 50;
  table.offlineIncomeDatas[1].minTime = 3600;
  table.offlineIncomeDatas[1].maxTime = 7200;
  table.offlineIncomeDatas[1].multiple = 40;
  Controller().OfflineIncomePool = std::make_shared<const CompoundInterface::OfflineIncomePool>(table);
  Save().LastOpenGameTime = qm::DateTime::Now().AddHours(-5);
  Controller().ComputeOfflineTime();
  EXPECT_NEAR(Controller().offlineMoney, 19.1 * 3600 * 0.5 + 19.1 * 3600 * 0.4, 1);
}

TEST_F(OfflineTest, TheFirstReturnAfterFiveMinutesFillsTheFreeSpacesWithGiftBoxes) {
  StartHud(Away(400));
  Step();
  EXPECT_EQ(BoxNames(), (std::vector<std::string>{"Box2(Clone)", "Box2(Clone)", "Box2(Clone)"}));
  EXPECT_TRUE(Game().isGetOfflineGun);
  EXPECT_EQ(Controller().offlineMoney, 0);  // under an hour: no coins
  // The gifts' guns are on the board's list at once (best gun 3: level-1 gifts).
  EXPECT_EQ(SpaceList(), Spaces({3, 0, 0, 0}));
  EXPECT_EQ(Query("file")["SpaceUseList"], nlohmann::json(Spaces({3, 0, 0, 0})));
  StepSeconds(8.5);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "3"}, {1, "0"}, {2, "0"}, {3, "0"}}));

  // Later returns in the same run give no more boxes, also after the scene is made anew.
  DragTo(1, "RecycleButton");
  Save().LastOpenGameTime = qm::DateTime::Now().AddSeconds(-400);
  Controller().ComputeOfflineTime();
  StepSeconds(0.5);
  EXPECT_TRUE(Boxes().empty());
  Save().LastOpenGameTime = qm::DateTime::Now().AddSeconds(-400);
  engine->LoadSceneNow("demo");
  StepSeconds(0.5);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(OfflineTest, FocusRulesRecomputeOfflineIncomeFromTheSecondReturnOn) {
  StartHud(Away(0));
  // The first return of a controller whose start paid nothing only arms the rule.
  Drive("focus lost");
  Drive("clock +7200");
  Drive("focus gained");
  EXPECT_FALSE(Controller().is_show_offline);
  EXPECT_TRUE(Controller().isFirst);
  Drive("focus lost");
  Drive("clock +7200");
  Drive("focus gained");
  EXPECT_TRUE(Controller().is_show_offline);
  EXPECT_NEAR(Controller().offlineMoney, 2 * 19.1 * 3600 * 0.5, 1);
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"OfflinePanel"});

  // While the offline popup is on top, a return pays nothing new.
  auto* popup = qm::Entity::CreateUI("OfflinePanel(Clone)", qm::Entity::Find("PopUpWindows")->transform());
  PanelManager::Instance()->SetDefaultPopPanel(ComPanelType::OfflinePanel, popup->Add<PanelBase>());
  Controller().offlineMoney = 0;
  Drive("focus lost");
  Drive("clock +7200");
  Drive("focus gained");
  EXPECT_EQ(Controller().offlineMoney, 0);
}

}  // namespace
