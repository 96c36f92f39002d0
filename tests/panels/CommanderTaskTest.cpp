// Commander tasks and military ranks driven as a player would: the offer after 20 s of
// play, accept, progress, the claim (doubled by a video), the rank badge and its rewards.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "panels/PopupFixture.h"
#include "panels/tasks/TaskPanel.h"

using qmtest::PopupTest;

namespace {

// Plays the commander-task loop through screen paths and checks what buttons, popup texts and the
// save then show. A task is offered, accepted, counted and claimed in TaskPanel; a claim raises
// the completed count, which decides the rank badge on the HUD and the rows that RankPanel pays. A
// test that wants an offer starts the HUD first and then calls CheckRankTask, since the button
// follows phase checks and not the clock alone. Task ids count from 1, while RandomID and the rank
// rows count from 0.
class CommanderTaskTest : public PopupTest {
 protected:
  static constexpr const char* kTask = "TaskPanel";
  static constexpr const char* kRank = "RankPanel";
  static constexpr const char* kTaskButton = "Canvas/Compose/UI/btn_Menu/btn_Task";
  static constexpr const char* kRankButton = "Canvas/Compose/UI/btn_Menu/btn_Rank";

  void OpenMenu() {
    Drive("tap " + std::string(kMenuHandle));
    StepSeconds(0.3);
  }
  // Opens a popup from the side menu and lets it scale in.
  void OpenFromMenu(const char* button) {
    OpenMenu();
    Drive("tap " + std::string(button));
    StepSeconds(0.3);
  }
  // Gives a panel 0.3 s to open or close. A test that needs a second press within a closing
  // animation, or a value right at the press, calls Drive directly.
  void Tap(const std::string& kind, const std::string& child) {
    Drive("tap " + InPopup(kind, child));
    StepSeconds(0.3);
  }
  // The row pointer is dereferenced unchecked, so the id has to exist in the task table.
  const CompoundInterface::RankTaskData& TaskRow(int id) { return *Controller().RankTaskRow(id); }
  // gold counts minutes and TotalMoney is income per second: 10 coins a second and gold 5 give 10
  // * 60 * 5 = 3000. The income is the one at the time of the call.
  double Reward(int id) { return Controller().TotalMoney * 60 * TaskRow(id).gold; }
  std::string RankRow(int i, const char* child) {
    return InPopup(kRank, "RankList/AchievementContent/" + std::to_string(i) + "/" + child);
  }
};

TEST_F(CommanderTaskTest, AnOfferAfterTwentySecondsKeptByCloseGoneByDeclineAndBackAfterTheWait) {
  StartHud(Record(Spaces({0, 0})));
  EXPECT_FALSE(Active(kTaskButton));
  // Half a second over the wait, so the button can stay hidden for one reason alone: no check has
  // run yet.
  StepSeconds(20.5);
  EXPECT_FALSE(Active(kTaskButton)) << "the button changes only at a phase check";
  Controller().CheckRankTask();
  ASSERT_TRUE(Active(kTaskButton));
  // Mark 1 stands for an open offer and mark 2 for a reward ready to claim; a running task shows
  // neither.
  EXPECT_TRUE(Active(std::string(kTaskButton) + "/1"));
  EXPECT_FALSE(Active(std::string(kTaskButton) + "/2"));

  // Until a rank button was pressed every offer is the first task.
  OpenFromMenu(kTaskButton);
  EXPECT_EQ(Text(InPopup(kTask, "RankTaskPanel/text_Desc")), TaskRow(1).task_desc);
  EXPECT_EQ(Text(InPopup(kTask, "RankTaskPanel/slider/text_Slider")), "(0/" + std::to_string(TaskRow(1).task_times) + ")");
  EXPECT_TRUE(Active(InPopup(kTask, "BeTaskPanel")));
  Tap(kTask, "btn_Close");
  OpenFromMenu(kTaskButton);
  EXPECT_TRUE(Active(InPopup(kTask, "BeTaskPanel")));
  EXPECT_EQ(Panel<TaskPanel>(ComPanelType::TaskPanel)->RandomID, 0);

  Tap(kTask, "BeTaskPanel/btn_TaskNo");
  EXPECT_EQ(Stack(), std::vector<std::string>{});
  EXPECT_FALSE(Active(kTaskButton));
  // The decline restarts the wait: 0.3 s of the tap plus 19 s make 19.3, still short of 20, and
  // the 1.5 s below bring it to 20.8.
  StepSeconds(19);
  Controller().CheckRankTask();
  EXPECT_FALSE(Active(kTaskButton));
  StepSeconds(1.5);
  Controller().CheckRankTask();
  EXPECT_TRUE(Active(kTaskButton));
}

TEST_F(CommanderTaskTest, AcceptedTaskRunsThenPaysTwiceByVideoOnceAndRaisesTheRank) {
  SaveDataCom r = Record(Spaces({4, 4, 4}));
  r.CoinsNum = 0;
  StartHud(r);
  // Setting the flag stands in for the 20 s wait; the next check can then make an offer at once.
  Game().isCanCheckTask = true;
  Controller().CheckRankTask();
  OpenFromMenu(kTaskButton);
  Tap(kTask, "BeTaskPanel/btn_TaskYes");
  EXPECT_EQ(Save().RankTaskID, 1);
  // Phase 3 is a running task; phase 2, checked further down, is one whose reward waits.
  EXPECT_EQ(Game().TaskRankPhase, 3);
  EXPECT_TRUE(Active(kTaskButton));
  EXPECT_FALSE(Active(std::string(kTaskButton) + "/1"));
  EXPECT_FALSE(Active(std::string(kTaskButton) + "/2"));

  // Running: progress and the give-up that can be taken back.
  Save().RankTaskNowNum = 7;
  OpenFromMenu(kTaskButton);
  EXPECT_TRUE(Active(InPopup(kTask, "TaskingPanel")));
  EXPECT_FALSE(Active(InPopup(kTask, "BeTaskPanel")));
  EXPECT_EQ(Text(InPopup(kTask, "RankTaskPanel/slider/text_Slider")), "(7/" + std::to_string(TaskRow(1).task_times) + ")");
  Tap(kTask, "TaskingPanel/btn_GiveUp");
  Tap(kTask, "GiveUpPanel/Box/btn_GiveUpNo");
  EXPECT_FALSE(Active(InPopup(kTask, "GiveUpPanel")));
  Tap(kTask, "btn_Close");
  EXPECT_EQ(Save().RankTaskID, 1);

  // Beyond the goal it still pays the same.
  Save().RankTaskNowNum = TaskRow(1).task_times + 4;
  OpenFromMenu(kTaskButton);
  EXPECT_EQ(Game().TaskRankPhase, 2);
  EXPECT_TRUE(Active(InPopup(kTask, "RewardPanel")));
  EXPECT_FALSE(Active(InPopup(kTask, "RankTaskPanel")));
  const double reward = Reward(1);
  ASSERT_GT(reward, 0);
  EXPECT_EQ(Text(InPopup(kTask, "RewardPanel/text_RewardGold")), ComposeGameController::GetString(reward));
  Drive("tap " + InPopup(kTask, "RewardPanel/btn_AdGet"));
  // Read after the tap and before the video ends, so the difference holds the payment and at most
  // about one second's coin tick, which the tolerance allows.
  const double before = Save().CoinsNum;
  FinishVideo();
  ComEventCenter::Broadcast(ComEventTypeEnum::TaskRewardCallBack);  // a stray answer: nothing more
  EXPECT_NEAR(Save().CoinsNum - before, 2 * reward, Controller().TotalMoney * 1.01);
  StepSeconds(2);
  EXPECT_EQ(Save().CompleteRankTask, 1);
  EXPECT_EQ(Save().RankTaskID, 0);
  EXPECT_EQ(Save().RankTaskNowNum, 0);
  EXPECT_FALSE(Game().isCanCheckTask);
  EXPECT_FALSE(Active(kTaskButton));
  // The first rank is reached: its badge with the red dot.
  ASSERT_TRUE(Active(kRankButton));
  EXPECT_EQ(Query("get " + std::string(kRankButton))["sprite"], "Icon/Rank_1");
  EXPECT_TRUE(Active(std::string(kRankButton) + "/redPoint"));
  EXPECT_FALSE(Active(std::string(kRankButton) + "/info"));
}

TEST_F(CommanderTaskTest, ThePlainClaimComesLateAndASecondPressWhileClosingPaysNothing) {
  SaveDataCom r = Record(Spaces({4, 4}));
  r.RankTaskID = 3;
  r.RankTaskNowNum = 3;
  r.CompleteRankTask = 5;
  StartHud(r);
  ASSERT_TRUE(Active(std::string(kTaskButton) + "/2"));
  OpenFromMenu(kTaskButton);
  const std::string get = InPopup(kTask, "RewardPanel/btn_Get");
  EXPECT_FALSE(Active(get));
  // With the 0.3 s of OpenFromMenu this makes 1.4 s, and the button is still hidden; 1.7 s more
  // makes 3.1 s, when it must be there. The exact delay is left open.
  StepSeconds(1.1);  // 1.4 s open
  EXPECT_FALSE(Active(get));
  StepSeconds(1.7);
  ASSERT_TRUE(Active(get));
  const double reward = Reward(3);
  const double before = Save().CoinsNum;
  Drive("tap " + get);
  Drive("tap " + get);  // during the closing animation
  EXPECT_NEAR(Save().CoinsNum - before, reward, Controller().TotalMoney * 1.01);
  EXPECT_EQ(Save().CompleteRankTask, 6);
  StepSeconds(0.5);
  // This RewardPanel is a popup of its own on the stack, not the child of TaskPanel with the same
  // name.
  EXPECT_EQ(Stack(), std::vector<std::string>{"RewardPanel"});  // the coin fly-in only
}

TEST_F(CommanderTaskTest, OffersSkipTheDroneWithoutOneAndTheNewGunAboveLevelFifteen) {
  StartHud(Record(Spaces({0})));
  Game().isCanCheckTask = true;
  Controller().CheckRankTask();
  PanelManager::Instance()->PushPanel(ComPanelType::TaskPanel);
  StepSeconds(0.3);
  TaskPanel* panel = Panel<TaskPanel>(ComPanelType::TaskPanel);
  ASSERT_NE(panel, nullptr);
  struct Case {
    int drone, maxGun, rankLevel;
    bool droneOffered, newGunOffered, onlyFirst;
  };
  // Index 2 is the drone task and index 7 the new-gun task. In the last row rank level 0 overrides
  // both conditions: a drone and a low best gun are there, yet only index 0 may be drawn.
  const Case cases[] = {
      {0, 10, 1, false, true, false},
      {4, 10, 1, true, true, false},
      {4, 16, 1, true, false, false},
      {4, 10, 0, false, false, true},
  };
  for (const Case& c : cases) {
    Save().SignPetWolfDay = c.drone;
    Save().MaxGunLevel = c.maxGun;
    Save().RankLevel = c.rankLevel;
    std::vector<int> seen(8, 0);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      // Fixed seeds make the 300 draws repeatable, so the result does not hang on the luck of one
      // run.
      qm::Random::Seed(seed);
      panel->RandomTask();
      ASSERT_GE(panel->RandomID, 0);
      ASSERT_LT(panel->RandomID, 8);
      ++seen[static_cast<size_t>(panel->RandomID)];
    }
    const std::string at = "drone " + std::to_string(c.drone) + " gun " + std::to_string(c.maxGun);
    EXPECT_EQ(seen[2] > 0, c.droneOffered) << at;
    EXPECT_EQ(seen[7] > 0, c.newGunOffered) << at;
    EXPECT_EQ(seen[0] == 300, c.onlyFirst) << at;
  }
}

TEST_F(CommanderTaskTest, TheNewGunTaskNamesTheGunFixedWhenItWasAccepted) {
  SaveDataCom r = Record(Spaces({0}));
  r.RankLevel = 1;
  StartHud(r);
  Game().isCanCheckTask = true;
  Controller().CheckRankTask();
  OpenFromMenu(kTaskButton);
  TaskPanel* panel = Panel<TaskPanel>(ComPanelType::TaskPanel);
  // The random draw is replaced by hand: the Yes button accepts this index, and ShowTaskInfo
  // redraws the text to match, so both are set together.
  panel->RandomID = 7;
  panel->ShowTaskInfo(7);
  const CompoundInterface::Bow& next = *Controller().GunRow(10);  // best gun 10: the offer names gun 11
  const std::string named = " Level." + std::to_string(next.level) + " " + next.name;
  EXPECT_NE(Text(InPopup(kTask, "RankTaskPanel/text_Desc")).find(named), std::string::npos);
  Tap(kTask, "BeTaskPanel/btn_TaskYes");
  EXPECT_EQ(Save().RankTaskID, 8);
  EXPECT_EQ(Save().TaskGun, 11);

  // Worked out afresh, best gun 14 would name gun 15; the text has to follow the stored TaskGun,
  // 11.
  Save().MaxGunLevel = 14;  // higher guns come; the task keeps its gun
  OpenFromMenu(kTaskButton);
  const std::string desc = Text(InPopup(kTask, "RankTaskPanel/text_Desc"));
  EXPECT_NE(desc.find(named), std::string::npos) << desc;
  EXPECT_EQ(desc.find("{0}"), std::string::npos);
}

TEST_F(CommanderTaskTest, RankBadgeFollowsTheCompletedTasksAndTheTopRankStaysClaimable) {
  struct Case {
    int completed;
    std::vector<int> claimed;
    bool shown;
    const char* badge;
    bool dot;
  };
  // claimed may be shorter than the rank list, and ranks beyond its end count as unclaimed. With 2
  // tasks the second rank is not reached, so the badge stays at 1 without a dot; the third task
  // brings Rank_2 and the dot.
  const Case cases[] = {
      {0, {}, false, "", false},
      {1, {}, true, "Icon/Rank_1", true},
      {2, {1}, true, "Icon/Rank_1", false},
      {3, {1}, true, "Icon/Rank_2", true},
      {55, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, true, "Icon/Rank_10", true},
      {80, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, "Icon/Rank_10", false},
  };
  for (const Case& c : cases) {
    SaveDataCom r = Record(Spaces({0}));
    r.CompleteRankTask = c.completed;
    r.RankRewardGetList = c.claimed;
    // The loop starts the game once per shown row and once for the hidden one, so the save held in
    // memory is dropped before each new record goes in.
    SaveDataCom::Unload();
    StartHud(r);
    const std::string at = "completed " + std::to_string(c.completed);
    ASSERT_EQ(Active(kRankButton), c.shown) << at;
    if (!c.shown) continue;
    EXPECT_EQ(Query("get " + std::string(kRankButton))["sprite"], c.badge) << at;
    EXPECT_EQ(Active(std::string(kRankButton) + "/redPoint"), c.dot) << at;
    EXPECT_EQ(Active(std::string(kRankButton) + "/info"), !c.dot) << at;
  }
}

TEST_F(CommanderTaskTest, RanksPayOnceWhenReachedAndAPressAheadOnlySetsTheRankLevel) {
  SaveDataCom r = Record(Spaces({0}));
  r.CompleteRankTask = 55;  // every rank reached
  r.RankRewardGetList = std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  r.DiamondNum = 0;
  StartHud(r);
  OpenFromMenu(kRankButton);
  const auto& ranks = Controller().RankRewardPool->rankRewardDatas;
  EXPECT_EQ(Text(RankRow(9, "Description")), "Complete commander task 55 times");
  EXPECT_EQ(Text(RankRow(9, "ItemName")), ranks[9].task_desc);
  EXPECT_EQ(Text(RankRow(9, "Slider/PercentText")), "(55/55)");
  EXPECT_TRUE(Active(RankRow(0, "HaveGet")));
  EXPECT_FALSE(Active(RankRow(0, "GetButton")));
  EXPECT_EQ(Query("get " + RankRow(9, "GetButton"))["sprite"], "UI/btn_blue");
  Drive("drag " + RankRow(5, "Icon") + " " + RankRow(1, "Icon"));  // the last row scrolls into view
  StepSeconds(1);
  Drive("tap " + RankRow(9, "GetButton"));
  StepSeconds(2.5);
  EXPECT_EQ(Save().DiamondNum, ranks[9].diamond);
  EXPECT_EQ(Save().RankLevel, 10);
  EXPECT_TRUE(Active(RankRow(9, "HaveGet")));
  EXPECT_EQ((*Save().RankRewardGetList)[9], 1);
  Tap(kRank, "btn_Close");
  EXPECT_FALSE(Active(std::string(kRankButton) + "/redPoint"));

  // Fewer tasks done: a rank ahead is grey, pays nothing, and only sets the rank level.
  SaveDataCom s = Record(Spaces({0}));
  s.CompleteRankTask = 4;
  s.DiamondNum = 0;
  SaveDataCom::Unload();
  StartHud(s);
  OpenFromMenu(kRankButton);
  const auto& ranks2 = Controller().RankRewardPool->rankRewardDatas;
  EXPECT_EQ(Text(RankRow(3, "Slider/PercentText")), "(4/" + std::to_string(ranks2[3].task_times) + ")");
  EXPECT_EQ(Query("get " + RankRow(3, "GetButton"))["sprite"], "UI/btn_grey");
  Drive("tap " + RankRow(3, "GetButton"));
  StepSeconds(2.5);
  EXPECT_EQ(Save().DiamondNum, 0);
  // The 4 is row 3 plus one, as row 9 gave 10 above; it is not the count of completed tasks.
  EXPECT_EQ(Save().RankLevel, 4);
  EXPECT_FALSE(Active(RankRow(3, "HaveGet")));
}

}  // namespace
