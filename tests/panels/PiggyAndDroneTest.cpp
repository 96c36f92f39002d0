// The piggy bank on the merge HUD and its popup, and the drone gift over calendar days,
// driven as a player would with the device clock.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "panels/PopupFixture.h"

using qmtest::PopupTest;

namespace {

// Each test sets the device clock, starts the merge scene on a record built by hand, taps through
// the HUD and popups, and then compares the labels, the open popups and the save. The piggy bank
// tests put a chosen number of kills and claims straight into the record. The drone tests instead
// carry their progress from one run to the next through the saved file. A test with several starts
// has to unload the save between them, or the next start would not begin from its own record.
class PiggyBankTest : public PopupTest {
 protected:
  static constexpr const char* kPig = "Canvas/Compose/UI/btn_CunQian";
  static std::string Pig(const char* child) { return std::string(kPig) + "/" + child; }

  // `last` is the day the claim reset is judged against: a start on a later date refills the
  // claims to 3.
  SaveDataCom Piggy(int kills, int claims, qm::DateTime last) {
    SaveDataCom r = Record(Spaces({5}));
    r.KillZombieNum = kills;
    r.CunQianRewardTimes = claims;
    r.LastGetCunQianRewardDay = last;
    return r;
  }
  // The clock has to be set first, since the day reset is already visible right after the HUD
  // starts.
  void StartOn(const std::string& when, const SaveDataCom& record) {
    Drive("clock " + when);
    StartHud(record);
  }
};

TEST_F(PiggyBankTest, TheHudShowsTheKillsTheClaimsAndTheDayReset) {
  const qm::DateTime morning(2026, 3, 1, 8, 0, 0);
  struct Case {
    int kills, claims;
    const char* now;
    const char* claimsText;  // KillRewardNumText
    const char* killText;    // "" when hidden
    // What the save holds after the start, which can differ from the input: 450 kills are cut to
    // 300, 7 claims to 3, and -2 claims are raised to 0.
    int keptKills, keptClaims;
    // True only with 300 kills and at least one claim left; 300 kills with 0 claims stay without
    // the movie image.
    bool full;
  } cases[] = {
      {120, 2, "2026-03-01T10:00:00", "2/3", "[120/300]", 120, 2, false},
      {450, 3, "2026-03-01T10:00:00", "3/3", "[300/300]", 300, 3, true},  // a long battle
      {300, 0, "2026-03-01T22:00:00", "Tomorrow Reset", "", 300, 0, false},
      {300, 0, "2026-03-02T00:05:00", "3/3", "[300/300]", 300, 3, true},   // the next day
      {300, 0, "2026-02-28T12:00:00", "Tomorrow Reset", "", 300, 0, false},  // clock set back
      {10, 7, "2026-03-01T10:00:00", "3/3", "[10/300]", 10, 3, false},     // never above 3
      {10, -2, "2026-03-01T10:00:00", "Tomorrow Reset", "", 10, 0, false},  // nor below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now + std::string(" kills ") + std::to_string(c.kills));
    StartOn(c.now, Piggy(c.kills, c.claims, morning));
    EXPECT_EQ(Text(Pig("Claims/KillRewardNumText")), c.claimsText);
    // An empty killText stands for a hidden label, so its text is compared only in the cases that
    // show it.
    EXPECT_EQ(Active(Pig("KillNumText")), *c.killText != '\0');
    if (*c.killText) {
      EXPECT_EQ(Text(Pig("KillNumText")), c.killText);
    }
    EXPECT_EQ(Active(Pig("CunQianMovieImage")), c.full);
    EXPECT_EQ(Save().KillZombieNum, c.keptKills);
    EXPECT_EQ(Save().CunQianRewardTimes, c.keptClaims);
    SaveDataCom::Unload();
  }
}

TEST_F(PiggyBankTest, At299KillsATipAt300TheVideoPaysOneHourOnce) {
  // Both starts fall on this same date, so no reset touches the 3 claims.
  const qm::DateTime morning(2026, 3, 1, 8, 0, 0);
  StartOn("2026-03-01T10:00:00", Piggy(299, 3, morning));
  Drive("tap " + std::string(kPig));
  Step();
  // The tip gives the distance to a full bank: 300 - 299 = 1.
  EXPECT_EQ(Text(kTip), "Need Kill 1 Enemys");
  EXPECT_EQ(Stack(), std::vector<std::string>{});
  SaveDataCom::Unload();

  StartOn("2026-03-01T10:00:00", Piggy(300, 3, morning));
  Drive("tap " + std::string(kPig));
  StepSeconds(0.3);
  ASSERT_EQ(Stack(), std::vector<std::string>{"PigPanel"});
  // TotalMoney is income per second, so 3600 of them make the hour that the popup promises and the
  // video pays.
  const double hour = Controller().TotalMoney * 3600;
  EXPECT_EQ(Text(InPopup("PigPanel", "text_Gold")), ComposeGameController::GetString(hour));
  // Read right before the press, because the balance is compared exactly after the payout.
  const double coins = Save().CoinsNum;
  Drive("tap " + InPopup("PigPanel", "btn_AdGet"));
  FinishVideo();
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + hour);
  EXPECT_EQ(Save().KillZombieNum, 0);
  EXPECT_EQ(Save().CunQianRewardTimes, 2);
  EXPECT_EQ(Text(Pig("KillNumText")), "[0/300]");
  EXPECT_EQ(Text(Pig("Claims/KillRewardNumText")), "2/3");
  EXPECT_EQ(Text("GoldAddText"), "+" + ComposeGameController::GetString(hour));
  // Another popup may be open after the payout, so the check is for the PigPanel's absence and not
  // for an empty stack.
  for (const std::string& kind : Stack()) EXPECT_NE(kind, "PigPanel");

  // The same answer again, or a full bank refilled behind the popup's back: no second pay.
  ComEventCenter::Broadcast(ComEventTypeEnum::CunQianAdCallBack);
  // With 300 kills and 2 claims left the counters alone would allow a payout, so unchanged coins
  // show that a full bank is not enough for a late answer to pay.
  Save().KillZombieNum = 300;
  ComEventCenter::Broadcast(ComEventTypeEnum::CunQianAdCallBack);
  Step();
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + hour);
  EXPECT_EQ(Save().CunQianRewardTimes, 2);
}

// The popup closes itself after the payout; a second press while it shrinks asks for no
// video (one would pay nothing: the bank is empty again).
TEST_F(PiggyBankTest, APressOnTheClosingPopupStartsNoVideo) {
  StartOn("2026-03-01T10:00:00", Piggy(300, 3, qm::DateTime(2026, 3, 1, 8, 0, 0)));
  Drive("tap " + std::string(kPig));
  StepSeconds(0.3);
  Drive("tap " + InPopup("PigPanel", "btn_AdGet"));
  FinishVideo();
  // With the frame inside FinishVideo that makes three frames at 60 per second, about 0.05 s.
  Step(2);  // the close animation runs for 0.2 s
  // Without this guard the test could pass for the wrong reason: once the popup had gone, the
  // second tap would find no button to press.
  ASSERT_GT(PanelManager::Instance()->GetUI(ComPanelType::PigPanel)->content()->localScale().x, 0.1f) << "still closing";
  // Counted after the first video, so just a newly started one can change it.
  const int shows = qm::AdSdk::showCount();
  Drive("tap " + InPopup("PigPanel", "btn_AdGet"));
  EXPECT_FALSE(qm::AdSdk::showing());
  EXPECT_EQ(qm::AdSdk::showCount(), shows);
  EXPECT_EQ(Save().CunQianRewardTimes, 2);
}

TEST_F(PiggyBankTest, AVideoEndingWithNoClaimLeftPaysNothingAndClosesOnlyThePopup) {
  StartOn("2026-03-01T10:00:00", Piggy(300, 1, qm::DateTime(2026, 3, 1, 8, 0, 0)));
  // With two popups open, a payout path that closed the wrong one, or both, would show in the
  // stack.
  PanelManager::Instance()->PushPanel(ComPanelType::SettingPanel);
  Controller().UIInstance->GetCunQianReward();  // under the settings, as if opened first
  StepSeconds(0.3);
  ASSERT_EQ(Stack(), (std::vector<std::string>{"SettingPanel", "PigPanel"}));
  Drive("tap " + InPopup("PigPanel", "btn_AdGet"));
  // One claim was left at the press and none at the video's end, so the claims have to be checked
  // again when the answer arrives.
  Save().CunQianRewardTimes = 0;  // spent meanwhile
  const double coins = Save().CoinsNum;
  FinishVideo();
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins);
  // A refused payout must not empty the bank: the 300 kills stay for a later claim.
  EXPECT_EQ(Save().KillZombieNum, 300);
  EXPECT_EQ(Stack(), std::vector<std::string>{"SettingPanel"});
  Drive("tap " + InPopup("SettingPanel", "btn_Close"));
  StepSeconds(0.3);
  Drive("tap " + std::string(kPig));
  Step();
  // The bank is still full, so it is the missing claim that brings the tip instead of the popup.
  EXPECT_EQ(Text(kTip), "No Reward Times");
}

// Fixture for the drone gift. SignPetWolfDay in the record holds the progress and LastSignWolfDay
// the date of the last claim; a popup is due only on a later date while the gift is unfinished.
class DroneGiftTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "WuRenJiPanel";
  static std::string In(const std::string& child) { return InPopup(kKind, child); }

  void StartOn(const std::string& when, const SaveDataCom& record) {
    Drive("clock " + when);
    StartHud(record);
  }
  // Stands for quitting and starting again at `when`. SavedFile is called for its effect of
  // writing the record; it must come before Unload, which drops the copy in memory, so that
  // StartOnFile continues from the latest progress.
  void Reopen(const std::string& when) {
    SavedFile();
    SaveDataCom::Unload();
    // The flag survives the scene, so a simulated new run has to clear it by hand or the popup
    // would stay away.
    GameManager::Instance->isHaveShowWuRenJiPanel = false;  // a new run
    Drive("clock " + when);
    StartOnFile();
    // Time away can bring up the offline popup first; the drone popup is asked for when that one
    // closes.
    if (!Stack().empty() && Stack().front() == "OfflinePanel") {
      Drive("tap " + InPopup("OfflinePanel", "btn_Close"));
      StepSeconds(0.5);
    }
    StepSeconds(0.3);
  }
  // Searches the whole stack, since other popups may be open beside this one.
  bool Shown() {
    const std::vector<std::string> stack = Stack();
    return std::find(stack.begin(), stack.end(), kKind) != stack.end();
  }
  // Needs the popup open with its video button active. The balance is read anew on each call, so
  // the helper works for any of the days.
  void Claim() {
    const int before = Save().DiamondNum;
    Drive("tap " + In("WeiHuoDePanel/Btn_Ad"));
    FinishVideo();
    // Long enough for diamonds that are credited over time to have landed before the balance is
    // compared.
    StepSeconds(6);
    EXPECT_EQ(Save().DiamondNum, before + 10);
  }
  static SaveDataCom Player() {
    SaveDataCom r = Record(Spaces({5}));
    r.NowLevel = 3;
    return r;
  }
};

TEST_F(DroneGiftTest, ThreeDaysOfClaimsGiveTheDroneAndThePopupComesOncePerDay) {
  StartOn("2026-03-01T10:00:00", Player());
  StepSeconds(0.3);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Active(In("WeiHuoDePanel/Day1/Day1LingQv")));
  EXPECT_FALSE(Active(In("WeiHuoDePanel/Day2/Day2LingQv")));
  // Baseline for the whole test: three claims of 10 must end at 30 above it.
  const int diamonds = Save().DiamondNum;
  Claim();
  EXPECT_EQ(Save().DiamondNum, diamonds + 10);
  EXPECT_EQ(Save().SignPetWolfDay, 1);
  EXPECT_TRUE(Active(In("WeiHuoDePanel/Day1/Day1LingQvGuo")));
  // With the button hidden the same day offers no second claim.
  EXPECT_FALSE(Active(In("WeiHuoDePanel/Btn_Ad")));
  // Once per run: the offline popup closing asks again, nothing comes.
  Drive("tap " + In("btn_Close"));
  StepSeconds(0.3);
  Controller().CheckShowPetPanel();
  EXPECT_FALSE(Shown());

  // The same day in a new run, and the clock set back: no popup.
  for (const char* when : {"2026-03-01T23:00:00", "2026-02-20T10:00:00"}) {
    Reopen(when);
    EXPECT_FALSE(Shown()) << when;
  }
  Reopen("2026-03-02T09:00:00");
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Active(In("WeiHuoDePanel/Day1/Day1LingQvGuo")));
  EXPECT_TRUE(Active(In("WeiHuoDePanel/Day2/Day2LingQv")));
  Claim();
  EXPECT_EQ(Save().SignPetWolfDay, 2);
  EXPECT_TRUE(Active(In("WeiHuoDePanel/Day2/Day2LingQvGuo")));

  // Two days were missed after March 2, yet the third tile is next: a gap neither restarts nor
  // skips the walk.
  Reopen("2026-03-05T09:00:00");
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Active(In("WeiHuoDePanel/Day3/Day3LingQv")));
  Claim();
  EXPECT_TRUE(Active(In("HuoDePanel")));
  EXPECT_FALSE(Active(In("WeiHuoDePanel")));
  // The third claim stores 4 and not 3, so this member is not a plain count of claims.
  EXPECT_EQ(SavedFile()["SignPetWolfDay"], 4);
  EXPECT_EQ(Save().DiamondNum, diamonds + 30);
  Drive("tap " + In("HuoDePanel/btn_Ok"));
  StepSeconds(0.3);
  EXPECT_FALSE(Shown());

  // A later date alone is not enough: the finished gift does not come back.
  Reopen("2026-03-06T09:00:00");
  EXPECT_FALSE(Shown());
}

// March 1 is day 60 of both 2026 and 2027, so comparing the day of the year without the year would
// wrongly refuse this claim.
TEST_F(DroneGiftTest, TheSameDayOfTheYearAYearLaterIsANewDay) {
  SaveDataCom r = Player();
  r.SignPetWolfDay = 1;
  r.LastSignWolfDay = qm::DateTime(2026, 3, 1, 10, 0, 0);
  StartOn("2027-03-01T10:00:00", r);
  StepSeconds(0.3);
  ASSERT_TRUE(Shown());
  Claim();
  EXPECT_EQ(Save().SignPetWolfDay, 2);
  // A second answer the same day pays nothing.
  const int diamonds = Save().DiamondNum;
  ComEventCenter::Broadcast(ComEventTypeEnum::WuRenJiCallBack);
  // Waits as a paid answer would need, so that a late credit could not slip past the check.
  StepSeconds(2.5);
  EXPECT_EQ(Save().DiamondNum, diamonds);
}

}  // namespace
