// The speed-up, timed-income and offline-income popups, opened and answered as a player
// would: what they cost, what they pay, once, and what the speed-up gauge shows.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "merge/popups/SpeedPanel.h"
#include "panels/PopupFixture.h"

using qmtest::PopupTest;

namespace {

class SpeedPanelTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "SpeedPanel";
  void Open(float speedLeft, int diamonds) {
    SaveDataCom r = Record(Spaces({0}));
    r.DiamondNum = diamonds;
    r.LastSpeedTime = speedLeft;
    r.MaxGunLevel = 3;  // no free gifts
    StartHud(r);
    Drive("tap btn_Double");
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  }
  int LitSegments() {
    int lit = 0;
    for (qm::Transform* s : Object(InPopup(kKind, "Slider_Panel"))->transform()->children()) lit += s->entity()->shownSelf();
    return lit;
  }
  float Needle() { return SpeedPanel::NormalizedAngle(Object(InPopup(kKind, "Dial/Arrow"))->transform()->localEulerAngles().z); }
};

TEST(SpeedGauge, AnglesAreNormalisedIntoTheHalfOpenCircle) {
  const std::pair<float, float> cases[] = {{290, -70}, {-70, -70}, {180, 180}, {-180, 180}, {540, 180}, {-430, -70}, {0, 0}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(SpeedPanel::NormalizedAngle(in), out) << in;
}

TEST_F(SpeedPanelTest, TwoPurchasesAddUpAndTheVideoAddsOneMore) {
  Open(0, 12);
  EXPECT_EQ(LitSegments(), 0);
  EXPECT_FLOAT_EQ(Needle(), 156);
  Drive("tap " + InPopup(kKind, "btn_Diamond"));
  StepSeconds(0.5);
  EXPECT_GT(Needle(), -70);  // swinging in over 1 s
  EXPECT_LT(Needle(), 156);
  Drive("tap " + InPopup(kKind, "btn_Diamond"));
  EXPECT_EQ(Save().DiamondNum, 2);
  EXPECT_EQ(Save().speed, 2);
  EXPECT_EQ(LitSegments(), 2);
  EXPECT_EQ(Text(InPopup(kKind, "text_ShowTime")), "04:58");  // each start uses a second at once
  EXPECT_EQ(Text("text_SpeedButton"), "04:58");
  StepSeconds(1.5);
  EXPECT_GE(Needle(), -80.01f);  // vibrating between -70 and -80
  EXPECT_LE(Needle(), -69.99f);
  // Too few diamonds: the tip, nothing spent.
  Drive("tap " + InPopup(kKind, "btn_Diamond"));
  EXPECT_EQ(Save().DiamondNum, 2);
  EXPECT_EQ(Text(kTip), "Need more diamond");
  const float left = Save().LastSpeedTime;
  Drive("tap " + InPopup(kKind, "btn_Ad"));
  FinishVideo();
  ComEventCenter::Broadcast(ComEventTypeEnum::SpeedAdCallBack);  // a second answer pays nothing
  EXPECT_NEAR(Save().LastSpeedTime, left + 150 - 1, 1.01);
  EXPECT_EQ(LitSegments(), 3);
  EXPECT_NEAR(SavedFile()["LastSpeedTime"].get<double>(), left + 149, 1.01);
}

TEST_F(SpeedPanelTest, ASpeedUpRunningOutWithThePanelOpenSwingsTheNeedleOut) {
  Open(3, 0);
  EXPECT_EQ(LitSegments(), 1);
  StepSeconds(0.2);
  EXPECT_LE(Needle(), -69.99f);  // the first opening during a speed-up vibrates at once
  StepSeconds(2.5);
  EXPECT_EQ(LitSegments(), 0);
  EXPECT_EQ(Save().speed, 1);
  StepSeconds(1.2);
  EXPECT_NEAR(Needle(), 156, 0.01);
}

// A needle left at a stored 290 degrees (-70) swings in without a full turn.
TEST_F(SpeedPanelTest, TheSwingInNeverTurnsAFullCircle) {
  Open(0, 10);
  Object(InPopup(kKind, "Dial/Arrow"))->transform()->SetLocalEulerAngles({0, 0, 290});
  Drive("tap " + InPopup(kKind, "btn_Diamond"));
  for (int frame = 0; frame < 70; ++frame) {
    Step();
    ASSERT_GE(Needle(), -80.01f) << frame;
    ASSERT_LE(Needle(), -69.99f) << frame;
  }
}

class TimePropTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "TimePropPanel";
  static std::string Row(int k, const std::string& child) { return InPopup(kKind, "PorpPool/" + std::to_string(k) + "/" + child); }
};

TEST_F(TimePropTest, TheRowsSellFourTwentyFourAndFortyEightHoursOfIncome) {
  SaveDataCom r = Record(Spaces({0}));
  r.DiamondNum = 150;
  r.CoinsNum = 0;
  r.MaxGunLevel = 3;
  StartHud(r);
  Controller().TotalMoney = 10;
  Drive("tap btn_BuyGold");
  Step();
  const char* coins[] = {"144.00K", "864.00K", "1.73M"};
  const char* prices[] = {"20", "100", "180"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Text(Row(k, "MoneyIcon/Text")), coins[k]);
    EXPECT_EQ(Text(Row(k, "BuyButton/Text")), prices[k]);
  }
  EXPECT_EQ(Text(Row(1, "ItemName")), "24 HOURS INCOME");
  Drive("tap " + Row(1, "BuyButton"));
  EXPECT_EQ(Save().DiamondNum, 50);
  EXPECT_NEAR(Save().CoinsNum, 864000, 10 * 2.0 + 1e-6);  // and the coin ticks of the tap
  EXPECT_EQ(Text("GoldAddText"), "+864.00K");
  EXPECT_EQ(Stack(), (std::vector<std::string>{kKind, "RewardPanel"}));
  // Too few diamonds for the 48 hours: the tip, nothing paid.
  const double before = Save().CoinsNum;
  Drive("tap " + Row(2, "BuyButton"));
  EXPECT_EQ(Save().DiamondNum, 50);
  EXPECT_NEAR(Save().CoinsNum, before, 10 * 2.0 + 1e-6);
  EXPECT_EQ(Text(kTip), "Need more diamond");
  // A later opening follows the income of that moment.
  StepSeconds(2);
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.5);
  Controller().TotalMoney = 20;
  Drive("tap btn_BuyGold");
  EXPECT_EQ(Text(Row(0, "MoneyIcon/Text")), "288.00K");
}

class OfflinePanelTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "OfflinePanel";
  // A return two hours after leaving, with one gun of 19.1 coins a second.
  void ReturnAfterTwoHours() {
    Drive("clock 2026-03-02T12:00:00");
    SaveDataCom r = Record(Spaces({3}));
    r.MaxGunLevel = 3;
    r.CoinsNum = 0;
    r.LastOpenGameTime = qm::DateTime::Now().AddHours(-2);
    StartHud(r);
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  }
  double Coins() { return Save().CoinsNum; }
};

TEST_F(OfflinePanelTest, CollectAndCloseEachPayTheOfflineIncomeOnce) {
  for (const char* button : {"btn_Get", "btn_Close"}) {
    ReturnAfterTwoHours();
    const double pay = Controller().offlineMoney;
    EXPECT_GT(pay, 0);
    EXPECT_EQ(Text(InPopup(kKind, "text_TotalMoney")), ComposeGameController::GetString(pay));
    EXPECT_FALSE(Active(InPopup(kKind, "btn_Get")));
    StepSeconds(1.6);
    EXPECT_TRUE(Active(InPopup(kKind, "btn_Get")));
    Controller().TotalMoney = 0;  // no coin ticks in the count
    const double before = Coins();
    Drive("tap " + InPopup(kKind, button));
    Drive("tap " + InPopup(kKind, button));  // during the close: nothing
    EXPECT_DOUBLE_EQ(Coins() - before, pay) << button;
    EXPECT_FALSE(Controller().is_show_offline);
    StepSeconds(2.5);
    EXPECT_TRUE(Stack().empty());
    SaveDataCom::Unload();
  }
}

// The panel is made once per scene: a second absence in the same scene shows its own
// amount, and the video doubles it, once.
TEST_F(OfflinePanelTest, ASecondReturnShowsItsOwnAmountAndTheVideoDoublesIt) {
  ReturnAfterTwoHours();
  const double first = Controller().offlineMoney;
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(2.5);
  Drive("focus lost");
  Drive("clock +10800");
  Drive("focus gained");
  ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  const double second = Controller().offlineMoney;
  EXPECT_GT(second, first);
  EXPECT_EQ(Text(InPopup(kKind, "text_TotalMoney")), ComposeGameController::GetString(second));
  Controller().TotalMoney = 0;
  const double before = Coins();
  StepSeconds(0.3);                             // opened
  Drive("tap " + InPopup(kKind, "btn_Free"));  // before the collect button shows
  FinishVideo();
  ComEventCenter::Broadcast(ComEventTypeEnum::OffLineCallBack);
  EXPECT_DOUBLE_EQ(Coins() - before, 2 * second);
  StepSeconds(2.5);
  EXPECT_FALSE(Active(InPopup(kKind, "btn_Get")));
  EXPECT_TRUE(Stack().empty());
  EXPECT_NEAR(SavedFile()["CoinsNum"].get<double>(), before + 2 * second, 1e-6);
}

}  // namespace
