// The merge HUD's stamina meter, endless launch, endless countdown and dragon, played
// through the driver on prepared save files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/MergeHudFixture.h"
#include "platform/io/DateTime.h"
#include "platform/ui/UI.h"

using qmtest::MergeHudTest;

namespace {

constexpr const char* kMeter = "Canvas/Compose/UI/Top/TiLiDisplay/";

class StaminaTest : public MergeHudTest {
 protected:
  static SaveDataCom Meter(int count, double secondsToFull) {
    SaveDataCom r = Record({0});
    r.TiLiCount = count;
    r.TiLiAddTime = qm::DateTime::Now().AddSeconds(secondsToFull);
    r.LastSignWolfDay = qm::DateTime::Now();  // today's drone gift offer is seen
    return r;
  }
  std::string Count() { return Text(std::string(kMeter) + "TiLiText"); }
  std::string Countdown() { return Text(std::string(kMeter) + "LastTime"); }
  bool CountdownShown() { return Active(std::string(kMeter) + "LastTime"); }
  // A restart of the game after `seconds` with the clock moved on.
  void Restart(int seconds) {
    Drive("quit");
    SaveDataCom::Unload();
    Drive("clock +" + std::to_string(seconds));
    StartOnFile();
  }
};

TEST_F(StaminaTest, TheMeterFollowsTheClockAndKeepsBoughtPoints) {
  struct Case {
    int count;
    double toFull;
    const char* shown;
    const char* countdown;  // null: hidden
  } cases[] = {
      {10, 1400.5, "10/15", "03:20"},
      {10, 301.5, "13/15", "00:01"},
      {10, -5, "15/15", nullptr},
      {20, -5, "20/15", nullptr},
      {20, 600, "20/15", nullptr},  // bought points stay whatever the stored moment says
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    StartHud(Meter(c.count, c.toFull));
    EXPECT_EQ(Count(), c.shown);
    EXPECT_EQ(CountdownShown(), c.countdown != nullptr);
    if (c.countdown) {
      EXPECT_EQ(Countdown(), c.countdown);
    }
    SaveDataCom::Unload();
  }
}

TEST_F(StaminaTest, PointsComeBackWhileTheGameIsClosedAndOnScreen) {
  StartHud(Meter(10, 1400.5));
  EXPECT_EQ(Count(), "10/15");
  Restart(700);  // 700 s to full: three points missing, 100 s to the next
  EXPECT_EQ(Count(), "12/15");
  EXPECT_EQ(Countdown(), "01:40");
  std::string widest = "00:00";
  for (int second = 0; second < 103; ++second) {
    StepSeconds(1);
    widest = std::max(widest, Countdown());
  }
  EXPECT_EQ(Count(), "13/15");
  EXPECT_LE(widest, "05:00");
  EXPECT_EQ(SavedFile()["TiLiCount"], 13);
}

TEST_F(StaminaTest, AnEndlessLaunchTakesFivePointsOrOpensTheRefill) {
  struct Case {
    int count;
    double toFull;
    bool launches;
    int left;
    double movedBy;  // seconds the full moment moves past the later of its old value and now
  } cases[] = {
      {5, 3000, true, 0, 1500},
      {15, -60, true, 10, 1500},
      {17, -60, true, 12, 900},  // only the points that fall below 15 wait
      {20, -60, true, 15, 0},
      {4, 3300, false, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const SaveDataCom record = Meter(c.count, c.toFull);
    StartHud(record);
    Game().isWuJin = false;
    TakePanels();
    const qm::DateTime pressed = qm::DateTime::Now();
    const qm::DateTime from = std::max(Save().TiLiAddTime, pressed);
    Drive("tap btn_StartEndless");
    EXPECT_EQ(Save().TiLiCount, c.left);
    if (c.launches) {
      EXPECT_EQ(Text(std::string(kMeter) + "TiLiTweenText"), "-5");
      EXPECT_NEAR((Save().TiLiAddTime - from).TotalSeconds(), c.movedBy, 0.1);
      StepSeconds(0.4);
      const std::string scene = Query("scene")["scene"];
      const std::string endless[] = {"korvel", "newScene", "Demo_Main 1", "Demo_Main 2", "Demo_Main 3"};
      EXPECT_NE(std::find(std::begin(endless), std::end(endless), scene), std::end(endless)) << scene;
      EXPECT_TRUE(Game().isWuJin);
      EXPECT_FALSE(Game().isBook);
      EXPECT_NEAR((Save().StartLevelTime - pressed).TotalSeconds(), 0, 0.1);
    } else {
      EXPECT_EQ(TakePanels(), std::vector<std::string>{"AddTiLiPanel"});
      StepSeconds(0.4);
      EXPECT_EQ(Query("scene")["scene"], "demo");
      EXPECT_FALSE(Game().isWuJin);
    }
    SaveDataCom::Unload();
  }
}

TEST_F(StaminaTest, TheRefillRisesIntoTheMeterAndComesToRestHoweverOftenItRuns) {
  StartHud(Meter(10, 1400));
  const std::string image = std::string(kMeter) + "TiLiTweenImage";
  const std::string label = std::string(kMeter) + "TiLiTweenText";
  const qm::Vec3 imageRest = Object(image)->transform()->localPosition();
  const qm::Vec3 labelRest = Object(label)->transform()->localPosition();
  Save().TiLiCount = 20;
  Save().AddTiLiCount = 10;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshTiLi);
  StepSeconds(0.4);
  EXPECT_EQ(Text(label), "+10");
  EXPECT_LT(Object(image)->transform()->localPosition().y, imageRest.y);
  EXPECT_EQ(Object("TiLiDisplay")->Get<qm::Canvas>()->drawOrder, 5);
  Save().AddTiLiCount = 5;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshTiLi);  // again while it rises
  StepSeconds(1.1);
  EXPECT_EQ(Object(image)->transform()->localPosition(), imageRest);
  EXPECT_EQ(Object(label)->transform()->localPosition(), labelRest);
  EXPECT_FALSE(Active(image));
  EXPECT_FALSE(Active(label));
  EXPECT_EQ(Text(label), "+5");
  EXPECT_EQ(Count(), "20/15");
  EXPECT_FALSE(CountdownShown());
  EXPECT_EQ(Object("TiLiDisplay")->Get<qm::Canvas>()->drawOrder, 1);
}

TEST_F(StaminaTest, TheEndlessCountdownStopsAtItsEnd) {
  SaveDataCom r = Meter(15, -60);
  r.EndlessAddTime = qm::DateTime::Now().AddSeconds(3.5);
  StartHud(r);
  EXPECT_EQ(Text("EndlessTime"), "00:00:03");
  EXPECT_FALSE(Active("Endless_en"));
  StepSeconds(8);
  EXPECT_EQ(Text("EndlessTime"), "00:00:00");
  EXPECT_TRUE(Active("Endless_en"));
  EXPECT_FALSE(Active("EndlessImage"));
  StepSeconds(3);
  EXPECT_EQ(Text("EndlessTime"), "00:00:00");
}

TEST_F(StaminaTest, TheDragonShowsFromLevelThirtyAndPaysItsRewardOnce) {
  struct Case {
    int level;
    bool appeared;
    int hp;
    bool shown;
  } cases[] = {{29, false, 30000, false}, {30, false, 30000, true}, {5, true, 30000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SaveDataCom r = Record({0});
    r.NowLevel = c.level;
    r.HaveDragonAppear = c.appeared;
    r.DragonHP = c.hp;
    StartHud(r);
    EXPECT_EQ(Active("btn_Dragon"), c.shown);
    SaveDataCom::Unload();
  }

  SaveDataCom r = Record({0});
  r.NowLevel = 40;
  r.DragonHP = 0;
  StartHud(r);
  const int diamonds = Save().DiamondNum;
  EXPECT_TRUE(SavedFile()["HaveGetDragonReward"]);
  StepSeconds(7);
  EXPECT_EQ(Save().DiamondNum, diamonds + 500);
  EXPECT_FALSE(Active("btn_Dragon"));
  engine->LoadSceneNow("demo");
  Step(2);
  StepSeconds(7);
  EXPECT_EQ(Save().DiamondNum, diamonds + 500);
}

// The dragon's reward is marked taken and owed in the one save made when it starts: a game
// dropped during its animation pays it at the next start, once.
TEST_F(StaminaTest, TheDragonsRewardSurvivesAQuitDuringItsAnimation) {
  SaveDataCom r = Record({0});
  r.NowLevel = 40;
  r.DragonHP = 0;
  r.DiamondNum = 30;
  StartHud(r);
  StepSeconds(1);  // the animation is under way
  const nlohmann::json file = Query("file");
  EXPECT_TRUE(file["HaveGetDragonReward"]);
  EXPECT_EQ(file["DiamondNum"], 30);
  EXPECT_EQ(file["NeedSendDiamondNum"], 500);
  // Dropped here: the next start reads the file.
  SaveDataCom::Unload();
  engine->LoadSceneNow("demo");
  Step(2);
  EXPECT_FALSE(Active("btn_Dragon")) << "no second animation";
  StepSeconds(7);
  EXPECT_EQ(Save().DiamondNum, 530);
  EXPECT_EQ(SavedFile()["NeedSendDiamondNum"], 0);
  SaveDataCom::Unload();
  engine->LoadSceneNow("demo");
  Step(2);
  StepSeconds(7);
  EXPECT_EQ(Save().DiamondNum, 530);
}

}  // namespace

namespace {

// Every launch starts the battle clock that the return pays from, and sets the run mode.
TEST_F(StaminaTest, EachLaunchStartsItsBattleClockAndSetsTheRunMode) {
  struct Case {
    const char* button;
    bool tutorialDone;
    int level;
    const char* scenePrefix;  // null: no launch
    bool book;
  } cases[] = {
      {"StartButton", true, 3, "Level2", false},
      {"StartButton", true, 301, nullptr, false},
      {"btn_Book", true, 3, "westren", true},
      {"btn_Book", false, 3, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.level));
    SaveDataCom r = Meter(15, -60);
    r.HaveComputeEnterGame = c.tutorialDone;
    r.NowLevel = c.level;
    StartHud(r);
    Game().isWuJin = true;  // left from an endless run
    Game().isBook = !c.book;
    const qm::DateTime before = Save().StartLevelTime;
    const qm::DateTime pressed = qm::DateTime::Now();
    Drive("tap " + std::string(c.button));
    Step();
    const std::string scene = Query("scene")["scene"];
    if (c.scenePrefix) {
      EXPECT_EQ(scene.rfind(c.scenePrefix, 0), 0u) << scene;
      EXPECT_NEAR((Save().StartLevelTime - pressed).TotalSeconds(), 0, 0.1);
      EXPECT_FALSE(Game().isWuJin);
      EXPECT_EQ(Game().isBook, c.book);
    } else {
      EXPECT_EQ(scene, "demo");
      EXPECT_EQ(Save().StartLevelTime, before);
    }
    if (c.level > 300) {
      EXPECT_EQ(Text(kTip), "Coming soon!");
    }
    SaveDataCom::Unload();
  }
  // Before the merge tutorial is done the start button opens the battle tutorial, whose
  // seconds count from its own launch too.
  SaveDataCom r = Meter(15, -60);
  r.HaveComputeEnterGame = false;
  StartHud(r);
  const qm::DateTime pressed = qm::DateTime::Now();
  Drive("tap StartButton");
  EXPECT_NEAR((Save().StartLevelTime - pressed).TotalSeconds(), 0, 0.1);
}

}  // namespace
