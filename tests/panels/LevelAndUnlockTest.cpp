// The player-level popup after a merge that raises the player level (its rewards, the
// space it adds at once, the video double) and the unlock popup after a merge that makes a
// new best gun (its diamonds, the rating prompt, the tutorial branch).
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "framework/PlayerLevelData.h"
#include "panels/PopupFixture.h"

using qmtest::PopupTest;

namespace {

class PlayerLevelTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "PlayerLevelPanel";
  // A board of player level `level` one experience point short of the next level; a merge
  // of two level-1 guns raises it.
  void MergeToLevelUp(int level) {
    SaveDataCom r = Record(Spaces({0, 0}));
    r.PlayerLevel = level;
    r.DiamondNum = 0;
    StartHud(r);
    Save().PlayerExp = Controller().NowMaxExp - 1;
    DragSpaces(1, 0);
    StepSeconds(0.6);
  }
  bool Shown(const std::string& child) { return Active(InPopup(kKind, child)); }
  // Waits for a reward fly-in to end.
  void LetItLand() { StepSeconds(2.5); }
};

TEST_F(PlayerLevelTest, ALevelUpShowsItsRewardsAndAddsTheSpaceAtOnce) {
  struct Case {
    int from;
    bool space, coins, diamonds, video;
    int paid;  // by the single collect button, or the late one after 1.5 s
    float bannerY;
  } cases[] = {
      {1, true, false, false, false, 0, 466},  // level 2: a space, no diamonds
      {3, true, false, true, true, 5, 466},    // level 4: a space and 5 diamonds
      {9, false, true, true, true, 10, 222},   // level 10: coins text and 10 diamonds, no space
  };
  for (const Case& c : cases) {
    MergeToLevelUp(c.from);
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind}) << c.from;
    const int spaces = std::min(c.from + 3 + (c.space ? 1 : 0), 12);
    EXPECT_NE(SpaceObject(spaces - 1), nullptr) << c.from;
    EXPECT_EQ(SpaceObject(spaces), nullptr) << c.from;
    EXPECT_EQ(Text(InPopup(kKind, "LevelBg/text_Level")), std::to_string(c.from + 1));
    EXPECT_FLOAT_EQ(Object(InPopup(kKind, "LevelBg"))->transform()->localPosition().y, c.bannerY);
    EXPECT_EQ(Shown("Rewards/spaceAward"), c.space) << c.from;
    EXPECT_EQ(Shown("Rewards/coinsAward"), c.coins) << c.from;
    EXPECT_EQ(Shown("Rewards/diamondAward"), c.diamonds) << c.from;
    EXPECT_EQ(Shown("btn_Ad"), c.video) << c.from;
    EXPECT_EQ(Shown("btn_Get1"), !c.video) << c.from;
    EXPECT_FALSE(Shown("btn_Get")) << c.from;
    if (c.coins) {
      EXPECT_EQ(Text(InPopup(kKind, "Rewards/coinsAward/CoinsText")), "+15.70M");
    }
    if (c.diamonds) {
      EXPECT_EQ(Text(InPopup(kKind, "Rewards/diamondAward/DiamondText")), "+" + std::to_string(c.paid));
    }
    StepSeconds(1.6);
    EXPECT_EQ(Shown("btn_Get"), c.video) << c.from;
    Drive("tap " + InPopup(kKind, c.video ? "btn_Get" : "btn_Get1"));
    Drive("tap " + InPopup(kKind, c.video ? "btn_Get" : "btn_Get1"));  // during the close: nothing
    LetItLand();
    EXPECT_EQ(Save().DiamondNum, c.paid) << c.from;
    EXPECT_TRUE(Stack().empty()) << c.from;
    // The closed popup no longer covers the screen: the quick buy takes the press.
    Save().CoinsNum = 1e6;
    Drive(std::string("tap ") + kBuy);
    Step(2);
    EXPECT_EQ(Board().size(), 2u) << c.from;
    const nlohmann::json file = SavedFile();
    EXPECT_EQ(file["PlayerLevel"], c.from + 1);
    EXPECT_EQ(file["DiamondNum"], c.paid);
    SaveDataCom::Unload();
  }
}

TEST_F(PlayerLevelTest, AWatchedVideoPaysTwiceOnce) {
  MergeToLevelUp(3);
  Drive("tap " + InPopup(kKind, "btn_Ad"));
  FinishVideo();
  ComEventCenter::Broadcast(ComEventTypeEnum::PlayerLevelUpAdDouble);  // a second answer
  LetItLand();
  EXPECT_EQ(Save().DiamondNum, 10);
  EXPECT_TRUE(Stack().empty());
  // The close button pays nothing.
  SaveDataCom::Unload();
  MergeToLevelUp(4);
  Drive("tap " + InPopup(kKind, "btn_Close"));
  LetItLand();
  EXPECT_EQ(Save().DiamondNum, 0);
  EXPECT_TRUE(Stack().empty());
}

// The three effects come at once, after 0.5 s and after 1 s, and go with the popup.
TEST_F(PlayerLevelTest, TheCelebrationShowsItsEffectsOneAfterAnother) {
  SaveDataCom r = Record(Spaces({0}));
  r.PlayerLevel = 1;
  StartHud(r);
  Controller().AddExp(Controller().NowMaxExp);
  Step(2);
  ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  auto shown = [this] {
    std::vector<bool> out;
    for (int i = 1; i <= 3; ++i)
      out.push_back(Active(InPopup(kKind, "PlayerLevelUpParticle" + std::to_string(i) + "(Clone)")));
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  StepSeconds(0.55);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
  StepSeconds(0.5);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  Drive("tap " + InPopup(kKind, "btn_Get1"));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(PlayerLevelTest, AMissingLevelRowIsAConsoleLineAndNoReward) {
  SaveDataCom r = Record(Spaces({0, 0}));
  r.PlayerLevel = 3;
  r.DiamondNum = 0;
  StartHud(r);
  Save().PlayerExp = Controller().NowMaxExp - 1;
  CompoundInterface::PlayerLevelData table = *Controller().PlayerLevelData;
  std::erase_if(table.playerLevelDatas, [](const auto& row) { return row.playerLevel == 4; });
  Controller().PlayerLevelData = std::make_shared<const CompoundInterface::PlayerLevelData>(table);
  DragSpaces(1, 0);
  StepSeconds(0.6);
  ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  bool said = false;
  for (const qm::LogLine& line : qm::Console::TakeNew())
    said = said || line.text.find("no PlayerLevelInfo row for player level 4") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_FALSE(Shown("Rewards/diamondAward"));
  EXPECT_TRUE(Shown("btn_Get1"));
  Drive("tap " + InPopup(kKind, "btn_Get1"));
  LetItLand();
  EXPECT_EQ(Save().DiamondNum, 0);
  EXPECT_TRUE(Stack().empty());
}

class UnlockTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "UnlockPanel";
  // Merges two guns of the best level `best`, making a new best gun.
  void MergeBest(int best, bool tutorialDone = true) {
    SaveDataCom r = Record(Spaces({best - 1, best - 1}));
    r.MaxGunLevel = best;
    r.DiamondNum = 0;
    r.HaveComputeEnterGame = tutorialDone;
    StartHud(r);
    if (!tutorialDone) {
      Controller().NowStep = 3;  // the tutorial's merge step: it raises the guns
      Step(2);
    }
    DragSpaces(1, 0);
    StepSeconds(0.6);
  }
  int Reward(int level) { return Controller().bowsPool->allBows[static_cast<size_t>(level - 1)].diamondReward; }
};

TEST_F(UnlockTest, ANewBestGunPaysItsDiamondsAndAsksForARatingAtItsLevels) {
  struct Case {
    int best;  // the merge makes best + 1
    const char* button;
    bool video;
    bool rating;
  } cases[] = {
      {6, "btn_Close", false, false},  // the close button collects too
      {7, "btn_Get", false, false},
      {8, "btn_Ad", true, true},
      {17, "btn_Get", false, true},
  };
  for (const Case& c : cases) {
    MergeBest(c.best);
    const int level = c.best + 1;
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind}) << level;
    TakePanels();
    EXPECT_EQ(Text(InPopup(kKind, "Gun/LevelBg/text_Level")), std::to_string(level));
    EXPECT_EQ(Text(InPopup(kKind, "text_Name")), Controller().bowsPool->allBows[static_cast<size_t>(c.best)].name);
    EXPECT_EQ(Text(InPopup(kKind, "DiamondRow/text_Diamond")), "×  " + std::to_string(Reward(level)));
    EXPECT_TRUE(Active(InPopup(kKind, "DiamondRow")));
    EXPECT_FALSE(Active(InPopup(kKind, "btn_Get1")));
    StepSeconds(1.6);
    Drive("tap " + InPopup(kKind, c.button));
    if (c.video) FinishVideo();
    StepSeconds(2.5);
    EXPECT_EQ(Save().DiamondNum, Reward(level) * (c.video ? 2 : 1)) << level;
    EXPECT_EQ(Save().SelectGun, level) << level;
    const std::vector<std::string> rate = c.rating ? std::vector<std::string>{"RatePanel"} : std::vector<std::string>{};
    EXPECT_EQ(TakePanels(), rate) << level;
    EXPECT_EQ(Stack(), rate) << level;  // the prompt stays open over the board
    SaveDataCom::Unload();
  }
}

TEST_F(UnlockTest, DuringTheTutorialItShowsOneButtonAndMovesTheTutorialOn) {
  MergeBest(1, false);
  ASSERT_EQ(Stack(), (std::vector<std::string>{"TutorialPanel", kKind}));
  EXPECT_TRUE(Active(InPopup(kKind, "btn_Get1")));
  EXPECT_FALSE(Active(InPopup(kKind, "btn_Ad")));
  EXPECT_FALSE(Active(InPopup(kKind, "DiamondRow")));
  StepSeconds(1.6);
  EXPECT_FALSE(Active(InPopup(kKind, "btn_Get")));
  Drive("tap " + InPopup(kKind, "btn_Get1"));
  StepSeconds(2.5);
  EXPECT_EQ(Controller().NowStep, 5);
  EXPECT_EQ(Save().DiamondNum, Reward(2));
}

}  // namespace
