// The battle's pause, endless-break and home-or-continue dialogs through the driver, and
// the coins the merge screen pays for a battle left from the pause dialog, also with a
// long absence in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleLoopFixture.h"
#include "framework/LanguageManager.h"

using qmtest::BattleLoopTest;

namespace {

constexpr const char* kPause = "Canvas/PopUpWindows/PausePanel(Clone)/Back/Content/";

class Pause : public BattleLoopTest {
 protected:
  void TearDown() override {
    BattleLoopTest::TearDown();
    LanguageManager::isChineseVersion = false;
  }
  void LeaveByPause() {
    Drive("tap GamePause");
    Drive("tap " + std::string(kPause) + "homeButton");
    for (int frame = 0; frame < 5 && Scene() != "demo"; ++frame) Step();
    ASSERT_EQ(Scene(), "demo");
    Step();
  }
};

TEST_F(Pause, PauseStopsTheBattleContinueResumesItHomePaysTheBattlesSeconds) {
  StartMerge(LoopRecord(37));
  const double coins = SaveDataCom::Instance().CoinsNum;
  const double rate = SaveDataCom::Instance().IncomeForSecond;
  Drive("tap StartButton");
  Step(3);
  ASSERT_EQ(Scene(), "Level5");
  Drive("tap GamePause");
  EXPECT_EQ(Stack(), std::vector<std::string>{"PausePanel"});
  EXPECT_EQ(Text(std::string(kPause) + "CurrentLevel"), "037");
  EXPECT_EQ(qm::Time::Scale(), 0);
  Drive("tap " + std::string(kPause) + "continueButton");
  EXPECT_EQ(qm::Time::Scale(), 1);
  EXPECT_TRUE(Stack().empty());
  Drive("clock +3900");  // 1 h 5 min in battle
  LeaveByPause();
  EXPECT_NEAR(MergeHud().TimeInLevel, 3900, 1);
  EXPECT_NEAR(SaveDataCom::Instance().CoinsNum, coins + rate * MergeHud().TimeInLevel, rate * 1.01);
  EXPECT_FALSE(SaveDataCom::Instance().IsFromLevel);
  EXPECT_EQ(SaveDataCom::Instance().NowLevel, 37);
}

TEST_F(Pause, TheLevelLabelNamesTheEndlessMode) {
  struct Case {
    bool endless, chinese;
    const char* shown;
  } cases[] = {{false, false, "009"}, {true, false, "Endless Mode"}, {true, true, "无尽模式"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    LanguageManager::isChineseVersion = c.chinese;
    Start(LoopRecord(9), c.endless ? "korvel" : "Level5");
    Game().isWuJin = c.endless;
    Drive("tap GamePause");
    EXPECT_EQ(Text(std::string(kPause) + "CurrentLevel"), c.shown);
  }
}

// The seconds of an absence in the middle of a battle are paid once: by the battle's coins
// when the offline income pays nothing, by the offline income when it pays.
TEST_F(Pause, AnAbsenceInTheMiddleOfABattleIsPaidOnce) {
  struct Case {
    int away;
    bool offline;
    double battleSeconds;
  } cases[] = {{600, false, 610}, {7200, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    SaveDataCom::Unload();
    StartMerge(LoopRecord(3));
    const double coins = SaveDataCom::Instance().CoinsNum;
    const double rate = SaveDataCom::Instance().IncomeForSecond;
    Drive("tap StartButton");
    Step(3);
    ASSERT_EQ(Scene(), "Level2");
    StepSeconds(5);
    Drive("focus lost");
    Drive("clock +" + std::to_string(c.away));
    Drive("focus gained");
    StepSeconds(5);
    LeaveByPause();
    EXPECT_NEAR(MergeHud().TimeInLevel, c.battleSeconds, 1);
    EXPECT_NEAR(SaveDataCom::Instance().CoinsNum, coins + rate * MergeHud().TimeInLevel, rate * 1.01);
    const std::vector<std::string> stack = Stack();
    EXPECT_EQ(std::find(stack.begin(), stack.end(), "OfflinePanel") != stack.end(), c.offline);
  }
}

TEST_F(Pause, TheEndlessBreakAndTheHomeOrContinueDialogs) {
  Start(LoopRecord(9), "korvel");
  Game().isWuJin = true;
  PanelManager& panels = *PanelManager::Instance();
  const std::string breakPath = "Canvas/PopUpWindows/EndlessPanel(Clone)/Back/Content/";
  panels.PushPanel(ComPanelType::EndlessPanel);
  Step();
  EXPECT_EQ(qm::Time::Scale(), 1);  // the break leaves the time alone
  Drive("tap " + breakPath + "continueButton");
  EXPECT_EQ(SaveDataCom::Instance().EndlessStage, 2);  // first-run 1, one press
  EXPECT_TRUE(Stack().empty());
  panels.PushPanel(ComPanelType::EndlessPanel);
  Step();
  Drive("tap " + breakPath + "homeButton");
  EXPECT_EQ(Stack(), std::vector<std::string>{"SettleMentPanel"});

  SaveDataCom::Unload();
  SaveDataCom r = LoopRecord(9);
  r.TiLiCount = 15;
  Start(r, "Level5");
  const std::string dialog = "Canvas/PopUpWindows/MinLevelPanel(Clone)/Back/Content/";
  panels.PushPanel(ComPanelType::MinLevelPanel);
  Step();
  EXPECT_EQ(qm::Time::Scale(), 0);
  Drive("down " + dialog + "btn_continue");
  EXPECT_EQ(Stack(), std::vector<std::string>{"MinLevelPanel"});  // a click, not a press
  Drive("up " + dialog + "btn_continue");
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(qm::Time::Scale(), 1);
  panels.PushPanel(ComPanelType::MinLevelPanel);
  Step();
  Drive("tap " + dialog + "btn_home");
  Step(2);
  EXPECT_EQ(Scene(), "demo");
  EXPECT_EQ(SaveDataCom::Instance().TiLiCount, 16);  // a point back, past the full meter
}

}  // namespace
