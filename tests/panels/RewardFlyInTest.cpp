// The reward fly-in: diamonds credited icon by icon as they reach the HUD, the remainder at
// once, requests that arrive during a fly-in, and a fly-in cut short by a close or a scene
// change.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"
#include "panels/rewards/RewardPanel.h"

using qmtest::PopupTest;

namespace {

class FlyInTest : public PopupTest {
 protected:
  static constexpr int kStart = 100;
  void StartBoard() {
    SaveDataCom r = Record(Spaces({0}));
    r.DiamondNum = kStart;
    r.MaxGunLevel = 3;  // no free gifts
    StartHud(r);
  }
  RewardPanel* Fly() { return Panel<RewardPanel>(ComPanelType::RewardPanel); }
  int Gained() { return Save().DiamondNum - kStart; }
  // Frame by frame until the fly-in has closed: each rise of the balance, and the seconds
  // it took.
  std::vector<int> RisesUntilClosed(double& seconds) {
    std::vector<int> rises;
    int last = Save().DiamondNum;
    seconds = 0;
    while (!Stack().empty() && seconds < 5) {
      Step();
      seconds += 1.0 / 60;
      if (Save().DiamondNum != last) rises.push_back(Save().DiamondNum - last);
      last = Save().DiamondNum;
    }
    return rises;
  }
  // The fly-in's length for n icons: spawns 0.04 s apart, 0.1 s, flights 0.06 s apart, 0.5 s
  // (each wait ends on a frame).
  static double Length(int n) { return n * 0.04 + 0.1 + n * 0.06 + 0.5; }
};

TEST_F(FlyInTest, DiamondsArriveIconByIconAndTheRemainderAtOnce) {
  struct Case {
    int diamonds, icons, share, atOnce;
  } cases[] = {{7, 7, 1, 0}, {10, 10, 1, 0}, {11, 10, 1, 1}, {25, 10, 2, 5}};
  for (const Case& c : cases) {
    StartBoard();
    Controller().AddDiamond(c.diamonds);
    EXPECT_EQ(Gained(), c.atOnce) << c.diamonds;
    EXPECT_EQ(Text("DiamondAddText"), "+" + std::to_string(c.diamonds));
    StepSeconds(c.icons * 0.05 + 0.02);
    ASSERT_NE(Fly(), nullptr);
    EXPECT_EQ(Fly()->FlyPool.size(), static_cast<size_t>(c.icons)) << c.diamonds;
    EXPECT_EQ(Gained(), c.atOnce) << c.diamonds;
    // One rise of a share per icon, the read-out following, then the panel closes itself.
    double seconds = 0;
    EXPECT_EQ(RisesUntilClosed(seconds), std::vector<int>(static_cast<size_t>(c.icons), c.share)) << c.diamonds;
    EXPECT_GT(seconds + c.icons * 0.05, Length(c.icons)) << c.diamonds;
    EXPECT_LT(seconds, Length(c.icons) + c.icons * 0.03 + 0.2) << c.diamonds;
    EXPECT_EQ(Gained(), c.diamonds) << c.diamonds;
    EXPECT_EQ(Text("text_Diamond"), std::to_string(kStart + c.diamonds));
    EXPECT_TRUE(Fly()->FlyPool.empty());
    EXPECT_EQ(Fly()->transform()->localScale().x, 0);
    EXPECT_EQ(SavedFile()["DiamondNum"], kStart + c.diamonds);
    SaveDataCom::Unload();
  }
}

TEST_F(FlyInTest, ACoinFlyInRefreshesTheCoinsAndChangesNoBalance) {
  StartBoard();
  Save().CoinsNum += 5000;  // paid by the granting screen
  const double coins = Save().CoinsNum;
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
  StepSeconds(0.55);
  EXPECT_EQ(Fly()->FlyPool.size(), 10u);
  double seconds = 0;
  EXPECT_TRUE(RisesUntilClosed(seconds).empty());
  EXPECT_EQ(Gained(), 0);
  EXPECT_NEAR(std::fmod(Save().CoinsNum - coins, Controller().TotalMoney), 0, 1e-6);  // coin ticks only
  EXPECT_EQ(Text("text_Gold"), ComposeGameController::GetString(Save().CoinsNum));
}

// The second request waits for the first fly-in; a close that does not come from the
// fly-in's own end credits what has not arrived.
TEST_F(FlyInTest, TwoRequestsInARowPayBoth) {
  StartBoard();
  Controller().AddDiamond(25);
  Controller().AddDiamond(11);
  EXPECT_EQ(Gained(), 5);
  double seconds = 0;
  // The first in full, then the second's remainder as it begins, then its icons.
  std::vector<int> rises(10, 2);
  rises.push_back(1);
  rises.insert(rises.end(), 10, 1);
  EXPECT_EQ(RisesUntilClosed(seconds), rises);
  EXPECT_EQ(Gained(), 36);
}

TEST_F(FlyInTest, ACutShortFlyInCreditsWhatIsLeft) {
  enum Cut { kPoppedFromOutside, kSceneChange };
  for (Cut cut : {kPoppedFromOutside, kSceneChange}) {
    StartBoard();
    Controller().AddDiamond(25);
    Controller().AddDiamond(7);
    while (Gained() < 5 + 4 * 2) Step();  // four icons have landed
    if (cut == kPoppedFromOutside) {
      PanelManager::Instance()->PopPanel();
      EXPECT_EQ(Text("text_Diamond"), std::to_string(kStart + 32));
      StepSeconds(3);  // no icon lands any more
    } else {
      engine->LoadSceneNow("demo");
      Step(2);
    }
    EXPECT_EQ(Gained(), 32) << cut;
    EXPECT_TRUE(Stack().empty()) << cut;
    SaveDataCom::Unload();
  }
}

// Diamonds the save owes (a won battle's, after a restart) are paid by the merge screen's
// start; at every frame the balance and the debt together hold them once, also when a
// scene change cuts the fly-in short or another reward waits behind it.
TEST_F(FlyInTest, OwedDiamondsLeaveTheDebtAsTheyReachTheBalance) {
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short by a scene change" : "to its end");
    SaveDataCom r = Record(Spaces({0}));
    r.DiamondNum = kStart;
    r.MaxGunLevel = 3;
    r.NeedSendDiamondNum = 25;
    StartHud(r);
    Controller().AddDiamond(7);  // not owed: waits behind, touches no debt
    int rises = 0;
    for (int frame = 0; frame < 60 * 4 && Save().NeedSendDiamondNum > 0; ++frame) {
      ASSERT_EQ(Save().DiamondNum + Save().NeedSendDiamondNum, kStart + 25);
      const int before = Save().DiamondNum;
      Step();
      rises += Save().DiamondNum != before;
      if (cut && rises == 4) {
        engine->LoadSceneNow("demo");
        Step(2);
      }
    }
    EXPECT_EQ(Save().NeedSendDiamondNum, 0);
    StepSeconds(3);
    EXPECT_EQ(Gained(), 25 + 7);
    EXPECT_EQ(SavedFile()["NeedSendDiamondNum"], 0);
    SaveDataCom::Unload();
  }
}

// Closing itself never closes what was opened above it meanwhile.
TEST_F(FlyInTest, TheFlyInClosesOnlyItself) {
  StartBoard();
  Controller().AddDiamond(3);
  PanelManager::Instance()->PushPanel(ComPanelType::LevelUpPanel);
  StepSeconds(Length(3) + 0.2);
  EXPECT_EQ(Gained(), 3);
  EXPECT_EQ(Stack(), std::vector<std::string>{"LevelUpPanel"});
}

// The "+n" under the diamond read-out goes away by itself, and comes back for the next gain.
TEST_F(FlyInTest, ThePlusLabelFadesAwayAndComesBackForTheNextGain) {
  StartBoard();
  const std::string label = "Canvas/Compose/UI/Top/DiamondAddText";
  Controller().AddDiamond(5);
  Step();
  EXPECT_TRUE(Active(label));
  EXPECT_EQ(Text(label), "+5");
  StepSeconds(0.5);
  EXPECT_TRUE(Active(label));
  StepSeconds(1.2);
  EXPECT_FALSE(Active(label)) << "still shown 1.7 s after the gain";
  Controller().AddDiamond(3);
  Step();
  EXPECT_TRUE(Active(label));
  EXPECT_EQ(Text(label), "+3");
  EXPECT_FLOAT_EQ(Query("get " + label)["alpha"].get<float>(), 1.0f) << "shown again at full strength";
}

}  // namespace
