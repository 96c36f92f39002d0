// The seven-day sign-in driven over days of the device clock: the walk through the tiles,
// missed days, the doubled claim, a clock set back and the new year.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"

using qmtest::PopupTest;

namespace {

class SignInTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "SignInPanel";
  static std::string Tile(int i, const char* child) { return InPopup(kKind, "SignInPool/" + std::to_string(i) + "/" + child); }

  // Starts the merge scene on the saved file at local time `when` and opens the sign-in.
  void OpenOn(const std::string& when) {
    Drive("clock " + when);
    StartOnFile();
    qm::Trace::SetLoggerEnabled(true);
    Save().DiamondNum = 0;
    PanelManager::Instance()->PushPanel(ComPanelType::SignInPanel);
    StepSeconds(0.3);
  }
  // Writes the record and leaves the scene, as the player closing the game.
  void Leave() {
    SavedFile();
    SaveDataCom::Unload();
  }
  int Row(int i) { return Controller().SignInPool->signInDatas.at(static_cast<size_t>(i)).rewarddiamond; }
  // Waits for the late collect button, presses it and lets the diamonds land.
  void ClaimPlain() {
    StepSeconds(1.6);
    ASSERT_TRUE(Active(InPopup(kKind, "btn_SignIn")));
    Drive("tap " + InPopup(kKind, "btn_SignIn"));
    StepSeconds(2.5);
  }
  void ClaimDouble() {
    Drive("tap " + InPopup(kKind, "btn_Double"));
    FinishVideo();
    StepSeconds(2.5);
  }
  bool Claimable() { return Active(InPopup(kKind, "btn_Double")) && !Active(InPopup(kKind, "text_Welcome")); }
  // The framed tile, or -1; checks that exactly the tiles below `next` are covered.
  int Framed(int next) {
    int framed = -1;
    for (int i = 0; i < 7; ++i) {
      if (Active(Tile(i, "Kuang"))) {
        EXPECT_EQ(framed, -1) << "two framed tiles";
        framed = i;
      }
      EXPECT_EQ(Active(Tile(i, "Mask")), i < next) << "tile " << i;
    }
    return framed;
  }
};

TEST_F(SignInTest, EightDaysWithAGapWalkTheTilesAndStartAgainAfterTheSeventh) {
  SaveDataCom r = Record(Spaces({0}));
  Start(r);
  Leave();
  OpenOn("2026-03-01T10:00:00");
  EXPECT_EQ(Text(Tile(0, "DayText")), "DAY 1");
  EXPECT_EQ(Text(Tile(6, "DiamondText")), "x" + std::to_string(Row(6)));
  EXPECT_EQ(Framed(0), 0);
  EXPECT_TRUE(Claimable());
  ClaimPlain();
  EXPECT_EQ(Save().DiamondNum, Row(0));
  EXPECT_FALSE(Claimable());
  EXPECT_TRUE(Active(InPopup(kKind, "text_Welcome")));
  EXPECT_FALSE(Active(InPopup(kKind, "btn_SignIn")));
  EXPECT_EQ(Framed(1), 1);
  Leave();

  // Later the same day, and with the clock set back a day: no gift.
  for (const char* when : {"2026-03-01T23:59:00", "2026-02-28T12:00:00"}) {
    OpenOn(when);
    EXPECT_FALSE(Claimable()) << when;
    Drive("tap " + InPopup(kKind, "btn_SignIn"));
    StepSeconds(2.5);
    EXPECT_EQ(Save().DiamondNum, 0) << when;
    Leave();
  }

  // The next day doubled; then three days missed: the walk goes on at tile 2.
  OpenOn("2026-03-02T08:00:00");
  ClaimDouble();
  EXPECT_EQ(Save().DiamondNum, 2 * Row(1));
  Leave();
  const char* days[] = {"2026-03-06T09:00:00", "2026-03-07T09:00:00", "2026-03-08T09:00:00",
                        "2026-03-09T09:00:00", "2026-03-10T09:00:00"};
  for (int i = 0; i < 5; ++i) {
    OpenOn(days[i]);
    EXPECT_EQ(Framed(2 + i), 2 + i) << days[i];
    ClaimPlain();
    EXPECT_EQ(Save().DiamondNum, Row(2 + i)) << days[i];
    Leave();
  }
  EXPECT_EQ(SavedFile()["SignInTimes"], 7);

  // The eighth day starts the walk again with no covers.
  OpenOn("2026-03-11T09:00:00");
  EXPECT_EQ(Framed(0), 0);
  ClaimPlain();
  EXPECT_EQ(Save().DiamondNum, Row(0));
  EXPECT_EQ(SavedFile()["SignInTimes"], 1);
}

TEST_F(SignInTest, NewYearsDayFollowsDecemberTheThirtyFirst) {
  SaveDataCom r = Record(Spaces({0}));
  r.SignInTimes = 3;
  r.LastSignInDay = qm::DateTime(2026, 12, 31, 22, 0, 0);
  Start(r);
  Leave();
  OpenOn("2026-12-31T23:30:00");
  EXPECT_FALSE(Claimable());
  Leave();
  OpenOn("2027-01-01T00:10:00");
  EXPECT_TRUE(Claimable());
  ClaimDouble();
  EXPECT_EQ(Save().DiamondNum, 2 * Row(3));
}

TEST_F(SignInTest, OneGiftPerDayWhateverAnswersArriveLate) {
  Start(Record(Spaces({0})));
  Leave();
  OpenOn("2026-03-01T10:00:00");
  ClaimPlain();
  // A video answer nobody asked for, and a second tap: nothing more.
  ComEventCenter::Broadcast(ComEventTypeEnum::SignInAdCallBack);
  Drive("tap " + InPopup(kKind, "btn_Double"));
  StepSeconds(2.5);
  EXPECT_EQ(Save().DiamondNum, Row(0));
  EXPECT_EQ(Save().SignInTimes, 1);
}

// A doubling video that pays nothing (none ready, skipped, failed to show) gives the plain
// claim back at once or when the video ends, with the panel still open.
TEST_F(SignInTest, ThePlainClaimComesBackAfterAVideoWithoutReward) {
  struct Case {
    const char* name;
    const char* before;  // a driver command before the press, or nullptr
    const char* after;   // how the video ends, or nullptr when none plays
  };
  const Case cases[] = {
      {"no video ready", "ad ready off", nullptr},
      {"video skipped", nullptr, "ad skip"},
      {"show failed", "ad fail", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(Record(Spaces({0})));
    Leave();
    Drive("ad ready on");
    OpenOn("2026-03-01T10:00:00");
    EXPECT_FALSE(Active(InPopup(kKind, "btn_SignIn")));
    if (c.before) Drive(c.before);
    Drive("tap " + InPopup(kKind, "btn_Double"));
    Step(3);
    if (c.after) {
      EXPECT_FALSE(Active(InPopup(kKind, "btn_SignIn"))) << "hidden while the video plays";
      Drive(c.after);
      Step();
    }
    EXPECT_TRUE(Active(InPopup(kKind, "btn_SignIn")));
    Drive("tap " + InPopup(kKind, "btn_SignIn"));
    StepSeconds(2.5);
    EXPECT_EQ(Save().DiamondNum, Row(0));
    EXPECT_FALSE(Active(InPopup(kKind, "btn_SignIn")));
    Leave();
  }
}

}  // namespace
