// The air-drop gift (drawn, paid by video or diamonds, the next drop timed anew) and the
// stamina refill: its arithmetic, the daily video allowance and the diamond purchase.
#include <set>

#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"
#include "panels/gifts/AddTiLiPanel.h"
#include "panels/gifts/AirDropPanel.h"

using qmtest::PopupTest;

namespace {

class AirDropGiftTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "AirDropPanel";
  // Opens the gift from the landed drop and draws again until `gift` comes.
  AirDropPanel* OpenWith(int gift) {
    Object("btn_Airdrop")->SetShown(true);
    Drive("tap btn_Airdrop");
    StepSeconds(0.3);
    auto* panel = Panel<AirDropPanel>(ComPanelType::AirDropPanel);
    EXPECT_NE(panel, nullptr);
    while (panel && panel->ran != gift) panel->RandomGift();
    return panel;
  }
};

TEST_F(AirDropGiftTest, EachGiftPaysByVideoOrDiamondsAndThePrizeBannerFollows) {
  struct Case {
    int gift;
    bool byVideo;
    float income, boostLeft;
    int diamonds;
    float incomeAfter, boostAfter;
    int gunsAfter, diamondsAfter;
  } cases[] = {
      {AirDropPanel::kIncome, true, 1, 0, 0, 5, 60, 0, 0},
      // Already boosted: only the time grows (each start of the countdown takes its second).
      {AirDropPanel::kIncome, true, 5, 30, 0, 5, 88, 0, 0},
      {AirDropPanel::kGuns, true, 1, 0, 0, 1, 0, 4, 0},
      {AirDropPanel::kGuns, false, 1, 0, 3, 1, 0, 4, 0},
      {AirDropPanel::kIncome, false, 1, 0, 10, 5, 60, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gift " + std::to_string(c.gift) + (c.byVideo ? " video" : " diamonds"));
    SaveDataCom r = Record(Spaces({5}));
    r.income = c.income;
    r.LastSpeedTime = 0;
    r.LastIncomeTime = c.boostLeft;
    r.DiamondNum = c.diamonds;
    StartHud(r);
    ASSERT_NE(OpenWith(c.gift), nullptr);
    Drive("tap " + InPopup(kKind, c.byVideo ? "btn_Ad" : "btn_Get"));
    if (c.byVideo) FinishVideo();
    EXPECT_FLOAT_EQ(Save().income, c.incomeAfter);
    EXPECT_NEAR(Save().LastIncomeTime, c.boostAfter, 1.01f);  // the boost counts down meanwhile
    EXPECT_EQ(Save().NeedSendGunNum, c.gunsAfter);
    EXPECT_EQ(Save().DiamondNum, c.diamondsAfter);
    EXPECT_EQ(Stack().back(), "RewardTipsPanel");
    EXPECT_EQ(Controller().lastReward, c.gift == AirDropPanel::kIncome ? 3 : 1);
    EXPECT_GT(Controller().FreshAirDropTime, 58);  // the next drop timed anew
    SaveDataCom::Unload();
  }
}

TEST_F(AirDropGiftTest, TooFewDiamondsDoNothingAndClosingLosesTheGift) {
  SaveDataCom r = Record(Spaces({5}));
  r.DiamondNum = 2;
  StartHud(r);
  ASSERT_NE(OpenWith(AirDropPanel::kGuns), nullptr);
  Drive("tap " + InPopup(kKind, "btn_Get"));
  Step();
  EXPECT_EQ(Save().DiamondNum, 2);
  EXPECT_EQ(Stack().back(), kKind);
  Drive("tap " + InPopup(kKind, "btn_Ad"));
  Drive("ad skip");
  Step();
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.3);
  // A late answer to the video asked before closing pays nothing either.
  ComEventCenter::Broadcast(ComEventTypeEnum::AirDropAdGet);
  Step();
  EXPECT_EQ(Save().NeedSendGunNum, 0);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(AirDropGiftTest, TheDrawnGiftIsNamedInBothLanguages) {
  struct Case {
    bool chinese;
    int gift;
    const char* amount;
    const char* what;
  } cases[] = {
      {false, AirDropPanel::kGuns, "4 ", "Guns"},
      {false, AirDropPanel::kIncome, "5 ", "Times The Income"},
      {true, AirDropPanel::kGuns, "4", "把枪"},
      {true, AirDropPanel::kIncome, "5", "倍收益"},
  };
  StartHud(Record(Spaces({5})));
  ASSERT_NE(OpenWith(0), nullptr);
  auto* panel = Panel<AirDropPanel>(ComPanelType::AirDropPanel);
  std::set<int> drawn;
  for (const Case& c : cases) {
    LanguageManager::isChineseVersion = c.chinese;
    do {  // draws until this gift comes
      panel->RandomGift();
      drawn.insert(panel->ran);
    } while (panel->ran != c.gift);
    EXPECT_EQ(Text(InPopup(kKind, "text_Content1")), c.amount);
    EXPECT_EQ(Text(InPopup(kKind, "text_Content")), c.what);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

TEST(StaminaRefillTest, RefillAndDailyAllowanceArithmetic) {
  const qm::DateTime full(2026, 3, 1, 12, 0, 0);
  struct Refill {
    int points, before, after;
    double earlier;  // seconds
  } refills[] = {
      {10, 12, 22, 3000}, {5, 12, 17, 1500}, {10, 15, 25, 3000},  // no cap at 15
      {5, -3, 5, 1500},                                            // never from below 0
      {10, 2147483640, 2147483647, 3000},                          // saturates
  };
  for (const Refill& c : refills) {
    SaveDataCom save = SaveDataCom::GetDefaultSaveData();
    save.TiLiCount = c.before;
    save.TiLiAddTime = full;
    AddTiLiPanel::Refill(save, c.points);
    EXPECT_EQ(save.TiLiCount, c.after) << c.before << " + " << c.points;
    EXPECT_EQ(save.AddTiLiCount, c.points);
    EXPECT_DOUBLE_EQ((full - save.TiLiAddTime).TotalSeconds(), c.earlier);
  }

  const qm::DateTime last(2026, 12, 31, 20, 0, 0);
  struct Allowance {
    int stored;
    qm::DateTime now;
    int left;
  } allowances[] = {
      {2, qm::DateTime(2026, 12, 31, 23, 59, 0), 2},  // the same day
      {0, qm::DateTime(2027, 1, 1, 0, 1, 0), 4},      // the new year's first day
      {0, qm::DateTime(2026, 12, 30, 9, 0, 0), 0},    // clock set back: no new day
      {-1, qm::DateTime(2026, 12, 31, 21, 0, 0), 0},  // held to 0..4
      {9, qm::DateTime(2026, 12, 31, 21, 0, 0), 4},
  };
  for (const Allowance& c : allowances) {
    SaveDataCom save = SaveDataCom::GetDefaultSaveData();
    save.TiLiFreeTime = c.stored;
    save.LastGetTiLiRewardDay = last;
    EXPECT_EQ(AddTiLiPanel::FreeTimesOn(save, c.now), c.left) << c.now.ToString();
  }
}

class StaminaPanelTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "AddTiLiPanel";
  void Open() {
    Drive("tap btn_AddTiLi");
    StepSeconds(0.3);
    ASSERT_EQ(Stack().back(), kKind);
  }
  void RestartAt(const std::string& when) {
    SavedFile();
    SaveDataCom::Unload();
    Drive("clock " + when);
    StartOnFile();
  }
};

TEST_F(StaminaPanelTest, FourVideosADayAndTheFifthIsNotOffered) {
  SaveDataCom r = Record(Spaces({5}));
  r.TiLiCount = 3;
  r.TiLiAddTime = *qm::DateTime::ParseIso("2026-03-01T11:00:00");  // twelve points to come
  Drive("clock 2026-03-01T10:00:00");
  StartHud(r);
  Open();
  EXPECT_EQ(Text(InPopup(kKind, "FreeTimeText")), "Free Times:4");
  EXPECT_FALSE(Active(InPopup(kKind, "AdBtn2")));
  int refills = 0;
  for (int left = 3; left >= 0; --left) {
    Drive("tap " + InPopup(kKind, "AdBtn"));
    FinishVideo();
    ++refills;
    EXPECT_EQ(Text(InPopup(kKind, "FreeTimeText")), "Free Times:" + std::to_string(left));
  }
  EXPECT_EQ(Save().TiLiCount, 3 + 5 * refills);
  EXPECT_EQ(Save().AddTiLiCount, 5);
  Drive("tap " + InPopup(kKind, "AdBtn"));
  EXPECT_FALSE(qm::AdSdk::showing());
  // Left open past midnight: the next press offers the new day's four.
  Drive("clock 2026-03-02T00:00:30");
  Drive("tap " + InPopup(kKind, "AdBtn"));
  FinishVideo();
  EXPECT_EQ(Text(InPopup(kKind, "FreeTimeText")), "Free Times:3");
  EXPECT_EQ(Save().TiLiCount, 3 + 5 * 5);
}

TEST_F(StaminaPanelTest, DiamondsBuyTenPointsAndNineteenAreTooFew) {
  SaveDataCom r = Record(Spaces({5}));
  r.TiLiCount = 12;
  r.TiLiAddTime = qm::DateTime::Now().AddSeconds(900);  // three points to come
  r.DiamondNum = 19;
  StartHud(r);
  LanguageManager::isChineseVersion = false;
  Open();
  Drive("tap " + InPopup(kKind, "ZuanShiBtn"));
  Step();
  EXPECT_EQ(Text(kTip), "Need more diamond");
  EXPECT_EQ(Save().TiLiCount, 12);
  EXPECT_EQ(Save().DiamondNum, 19);
  Save().DiamondNum = 20;
  const qm::DateTime fullAt = Save().TiLiAddTime;
  Drive("tap " + InPopup(kKind, "ZuanShiBtn"));
  Step();
  EXPECT_EQ(Save().TiLiCount, 22);
  EXPECT_EQ(Save().DiamondNum, 0);
  EXPECT_DOUBLE_EQ((fullAt - Save().TiLiAddTime).TotalSeconds(), 3000);
}

}  // namespace

namespace {

// The HUD's meter shows the refill, and after a restart its recount from the clock agrees
// with the points added (the full-meter moment moved 300 s earlier per point).
TEST_F(StaminaPanelTest, TheMeterShowsEachRefillAndKeepsItAcrossARestart) {
  SaveDataCom r = Record(Spaces({5}));
  r.TiLiCount = 3;
  r.TiLiAddTime = *qm::DateTime::ParseIso("2026-03-01T11:00:00");  // twelve points to come
  r.DiamondNum = 20;
  Drive("clock 2026-03-01T10:00:00");
  StartHud(r);
  Open();
  Drive("tap " + InPopup(kKind, "AdBtn"));
  FinishVideo();
  EXPECT_EQ(Text("TiLiTweenText"), "+5");
  StepSeconds(1.2);
  EXPECT_EQ(Text("TiLiText"), "8/15");
  RestartAt("2026-03-01T10:00:20");
  EXPECT_EQ(Text("TiLiText"), "8/15");

  Open();
  Drive("tap " + InPopup(kKind, "ZuanShiBtn"));
  Step();
  EXPECT_EQ(Text("TiLiTweenText"), "+10");
  StepSeconds(1.2);
  EXPECT_EQ(Text("TiLiText"), "18/15");
  RestartAt("2026-03-01T10:01:00");
  EXPECT_EQ(Text("TiLiText"), "18/15");
}

}  // namespace
