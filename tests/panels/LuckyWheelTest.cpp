// The lucky wheel: its video-spin pool arithmetic, the weighted draw and landing sector,
// and spins driven through the panel with the device clock.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "panels/PopupFixture.h"
#include "panels/wheel/RotateWheelPanel.h"
#include "panels/wheel/WheelPool.h"

using qm::DateTime;
using qm::TimeSpan;
using qmtest::PopupTest;

namespace {

TEST(WheelPoolTest, MissingSpinsAndTheNextSpinFollowThePeriodBoundaries) {
  struct Case {
    double ahead;  // seconds until the pool is full
    int missing;
    double next;   // seconds to the next spin
    int times;     // spins available, within 0 to 3
  } cases[] = {
      {28800, 1, 28800, 2},
      {28801, 2, 1, 1},
      {57601, 3, 1, 0},
      {86401, 4, 1, 0},           // more than the pool can miss: none, not -1
      {48 * 3600 + 60, 7, 60, 0}, // the clock set back 48 h
  };
  const DateTime now(2026, 3, 1, 10, 0, 0);
  for (const Case& c : cases) {
    const TimeSpan d = TimeSpan::FromSeconds(c.ahead);
    EXPECT_EQ(wheel::CheckTimes(d), c.missing) << c.ahead;
    EXPECT_DOUBLE_EQ(wheel::CheckTime(d).TotalSeconds(), c.next) << c.ahead;
    EXPECT_EQ(wheel::TimesAt(now + d, now), c.times) << c.ahead;
  }
  EXPECT_EQ(wheel::TimesAt(now - TimeSpan::FromSeconds(1), now), 3);
  // A pool full in 48 h waits no more than three periods.
  EXPECT_EQ(wheel::ClampFullAt(now + TimeSpan::FromSeconds(48 * 3600), now), now + TimeSpan::FromSeconds(3 * 28800));
  EXPECT_EQ(wheel::ClampFullAt(now + TimeSpan::FromSeconds(100), now), now + TimeSpan::FromSeconds(100));
}

TEST(WheelPoolTest, TheDrawPicksTheFirstRowWhoseRunningSumReachesTheRoll) {
  const std::vector<int> weights = {10, 20, 10, 20, 25, 15};
  struct Case {
    int getRan, row;
  } cases[] = {{1, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {60, 3}, {85, 4}, {86, 5}, {100, 5}};
  for (const Case& c : cases) EXPECT_EQ(wheel::DrawRow(weights, c.getRan), c.row) << c.getRan;
  EXPECT_EQ(wheel::DrawRow({10, 20, 10, 20, 40, 0}, 100), 4);  // the last row with a weight
  EXPECT_EQ(wheel::DrawRow({10, 20, 10, 20, 20, 0}, 95), -1);  // weights short of 100
  struct Sector {
    int row;
    float min;
  } sectors[] = {{0, -27.6f}, {5, 31.6f}, {4, 91.6f}, {3, 151.6f}, {2, 211.6f}, {1, 271.6f}};
  for (const Sector& s : sectors) EXPECT_FLOAT_EQ(wheel::LandingMin(s.row), s.min) << s.row;
}

class LuckyWheelTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "RotateWheelPanel";
  void Begin(int diamonds, const std::string& when = "2026-03-01T10:00:00") {
    Drive("clock " + when);
    SaveDataCom r = Record(Spaces({0}));
    r.DiamondNum = diamonds;
    StartHud(r);
  }
  void Open() {
    Drive("tap btn_RotateWheel");
    StepSeconds(0.3);
  }
  RotateWheelPanel& Wheel() { return *Panel<RotateWheelPanel>(ComPanelType::RotateWheelPanel); }
  void LetItStop() { Step(205); }
  // Closes every popup, sets the clock and opens the wheel again.
  void Reopen(const std::string& when) {
    while (!Stack().empty()) {
      PanelManager::Instance()->PopPanel();
      StepSeconds(0.3);
    }
    Drive("clock " + when);
    PanelManager::Instance()->PushPanel(ComPanelType::RotateWheelPanel);
    StepSeconds(0.3);
  }
  // Seconds shown by the countdown.
  int CountdownSeconds() {
    const std::string t = Countdown();
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 + std::stoi(t.substr(6, 2));
  }
  // Seconds from `at` to the moment the pool is full.
  double FullIn(const DateTime& at) { return (Save().RotateAddTime - at).TotalSeconds(); }
  std::string Times() { return Text(InPopup(kKind, "LastTimes")); }
  std::string Countdown() { return Text(InPopup(kKind, "LastTime")); }
};

TEST_F(LuckyWheelTest, VideoSpinsComeFromAPoolOfThreeRefilledEveryEightHours) {
  Begin(0);
  Open();
  EXPECT_EQ(Times(), "(3/3)");
  EXPECT_EQ(Countdown(), "00:00:00");
  EXPECT_NEAR(FullIn(DateTime::Now()), 0, 1);
  Drive("tap " + InPopup(kKind, "btn_Free"));
  FinishVideo();
  LetItStop();
  EXPECT_EQ(Times(), "(2/3)");
  EXPECT_NEAR(FullIn(DateTime(2026, 3, 1, 18, 0, 0)), 0, 5);
  EXPECT_NEAR(CountdownSeconds(), 8 * 3600, 5);
  Reopen("2026-03-01T11:00:00");
  Drive("tap " + InPopup(kKind, "btn_Free"));
  FinishVideo();
  LetItStop();
  EXPECT_EQ(Times(), "(1/3)");
  EXPECT_NEAR(FullIn(DateTime(2026, 3, 2, 2, 0, 0)), 0, 10);
  EXPECT_NEAR(CountdownSeconds(), 7 * 3600, 10);
  Reopen("2026-03-01T19:00:00");
  EXPECT_EQ(Times(), "(2/3)");
  // Set back two days: none left, and no more than a period to wait for the next.
  Reopen("2026-02-27T19:00:00");
  EXPECT_EQ(Times(), "(0/3)");
  EXPECT_LE(CountdownSeconds(), 8 * 3600);
}

TEST_F(LuckyWheelTest, APaidSpinLandsInsideTheDrawnPrizesSectorAndPaysIt) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    Begin(100);
    Open();
    qm::Random::Seed(seed);
    const double coins = Save().CoinsNum;
    Drive("tap " + InPopup(kKind, "btn_Get"));
    EXPECT_EQ(Save().DiamondNum, 92) << seed;  // taken at once
    RotateWheelPanel& wheel = Wheel();
    const int row = wheel::DrawRow({10, 20, 10, 20, 25, 15}, wheel.getRan);
    ASSERT_EQ(wheel.whtchReward, row) << seed;
    EXPECT_GE(wheel.landing, wheel::LandingMin(row)) << seed;
    EXPECT_LE(wheel.landing, wheel::LandingMin(row) + 56) << seed;
    LetItStop();
    EXPECT_FALSE(wheel.isRotate) << seed;
    // The wheel ends at minus the landing angle.
    const float z = wheel.Wheel->localEulerAngles().z;
    EXPECT_NEAR(std::remainder(z + wheel.landing, 360.0f), 0.0f, 0.5f) << seed;
    EXPECT_EQ(Text(InPopup(kKind, "RewardPanel/textReward")), Controller().LuckyWheelPool->luckyWheelDatas[static_cast<size_t>(row)].prize);
    EXPECT_TRUE(Active(InPopup(kKind, "RewardPanel/Icon" + std::to_string(row)))) << seed;
    StepSeconds(2.5);
    if (row == 2) {
      EXPECT_EQ(Save().DiamondNum, 112) << seed;
    } else if (row == 0 || row == 4) {
      EXPECT_GT(Save().CoinsNum, coins) << seed;
    }
    SaveDataCom::Unload();
  }
}

TEST_F(LuckyWheelTest, RefusalsAreTipsAndChangeNothing) {
  Begin(7);
  Open();
  Drive("tap " + InPopup(kKind, "btn_Get"));
  EXPECT_EQ(Text(kTip), LoadSceneManager::GetNoDiamond());
  EXPECT_EQ(Save().DiamondNum, 7);
  EXPECT_FALSE(Wheel().isRotate);
  Save().DiamondNum = 8;
  Drive("tap " + InPopup(kKind, "btn_Get"));
  EXPECT_TRUE(Wheel().isRotate);
  Drive("tap " + InPopup(kKind, "btn_Close"));
  EXPECT_EQ(Text(kTip), LoadSceneManager::GetWaitReward());
  EXPECT_EQ(Stack(), std::vector<std::string>{kKind});
  Save().RotateTimes = 0;
  Drive("tap " + InPopup(kKind, "btn_Free"));
  EXPECT_FALSE(qm::AdSdk::showing());
}

TEST_F(LuckyWheelTest, AVideoEndingMidSpinPaysItsSpinAndClosingLeavesTheFlyInRunning) {
  Begin(100);
  Open();
  Drive("tap " + InPopup(kKind, "btn_Free"));  // asked for, answered only below
  ASSERT_TRUE(qm::AdSdk::showing());
  qm::AdSdk::SkipVideo();
  Step();
  Drive("tap " + InPopup(kKind, "btn_Get"));
  Drive("tap " + InPopup(kKind, "btn_Free"));
  FinishVideo();
  EXPECT_EQ(Save().RotateTimes, 3);  // not yet spent: the wheel still turns
  LetItStop();
  EXPECT_TRUE(Wheel().isRotate);    // the video's own spin
  EXPECT_EQ(Save().RotateTimes, 2);
  LetItStop();
  EXPECT_FALSE(Wheel().isRotate);
  // A prize of 20 diamonds starts a fly-in above the wheel: the close takes only the wheel.
  for (uint64_t seed = 1;; ++seed) {
    qm::Random::Seed(seed);
    if (wheel::DrawRow({10, 20, 10, 20, 25, 15}, qm::Random::Range(1, 101)) == 2) {
      qm::Random::Seed(seed);
      break;
    }
  }
  Drive("tap " + InPopup(kKind, "btn_Get"));
  LetItStop();
  Step(3);
  ASSERT_EQ(Stack(), (std::vector<std::string>{kKind, "RewardPanel"}));
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.3);
  const std::vector<std::string> stack = Stack();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), kKind), 0);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), "RewardPanel"), 1) << ::testing::PrintToString(stack);
}

}  // namespace
