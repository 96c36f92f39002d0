// The daily video gift ladder driven over days of the device clock: the seven gifts in
// turn, the HUD button, the next day's reset, what a row shows against what it pays, and a
// gift pressed before midnight and paid after it.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"
#include "platform/ui/UI.h"

using qmtest::PopupTest;

namespace {

class DailyGiftsTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "DailyADPanel";
  static constexpr const char* kHudButton = "Canvas/Compose/UI/btn_DailyAD";
  static std::string Row(int i, const char* child) {
    return InPopup(kKind, "List/_Grid/" + std::to_string(i) + "/" + child);
  }

  void StartOn(const std::string& when, const SaveDataCom& record) {
    Drive("clock " + when);
    Start(record);
  }
  // Leaves the game and comes back at `when`, past the offline-income popup.
  void Reopen(const std::string& when) {
    SavedFile();
    SaveDataCom::Unload();
    Drive("clock " + when);
    StartOnFile();
    if (!Stack().empty() && Stack().back() == "OfflinePanel") {
      Drive("tap " + InPopup("OfflinePanel", "btn_Close"));
      StepSeconds(0.5);
    }
  }
  void Open() {
    Drive("tap " + std::string(kHudButton));
    StepSeconds(0.3);
    ASSERT_EQ(Stack().back(), kKind);
  }
  void Close() {
    Drive("tap " + InPopup(kKind, "btn_Close"));
    StepSeconds(0.3);
  }
  // Presses gift `i` and watches its video to the end.
  void Take(int i) {
    Drive("tap " + Row(i, "ADBtn"));
    FinishVideo();
  }
  // Each row's state against the gift that can be taken now (`next`, counted from 1).
  void ExpectLadder(int next) {
    for (int i = 0; i < 7; ++i) {
      const int id = i + 1;
      EXPECT_EQ(Text(Row(i, "Index/Text")), std::to_string(id));
      EXPECT_EQ(Active(Row(i, "ADBtn")), id == next) << "row " << i;
      EXPECT_EQ(Active(Row(i, "ADBtnUsed")), id < next) << "row " << i;
      EXPECT_EQ(Active(Row(i, "ADBtnLock")), id > next) << "row " << i;
      EXPECT_EQ(Active(Row(i, "WeiJieSuo")), id > next) << "row " << i;
    }
  }
  const CompoundInterface::DailyADData& Gift(int i) {
    return Controller().DailyADPool->DailyADDatas.at(static_cast<size_t>(i));
  }
  double Minutes(int n) { return Controller().TotalMoney * 60 * n; }
};

TEST_F(DailyGiftsTest, TheLadderToItsEndHidesTheButtonAndTheNextDayStartsAgain) {
  SaveDataCom r = Record(Spaces({5, 5}));
  StartOn("2026-03-01T10:00:00", r);
  ASSERT_TRUE(Active(kHudButton));
  Open();
  ExpectLadder(1);
  for (int i = 0; i < 7; ++i) {
    const CompoundInterface::DailyADData& gift = Gift(i);
    const double coins = Save().CoinsNum;
    const int diamonds = Save().DiamondNum;
    const int guns = Save().NeedSendGunNum;
    const std::string shown = Text(Row(i, "RewardCount"));
    Take(i);
    if (gift.item == "Gun") {
      EXPECT_EQ(shown, "x" + std::to_string(gift.number));
      EXPECT_EQ(Save().NeedSendGunNum, guns + gift.number) << "gift " << gift.id;
    } else if (gift.item == "Gold") {
      EXPECT_EQ(shown, "x" + ComposeGameController::GetString(Minutes(gift.number)));
      EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + Minutes(gift.number)) << "gift " << gift.id;
    }
    StepSeconds(2.5);  // the fly-in credits the diamonds
    if (gift.item == "Diamond") {
      EXPECT_EQ(shown, "x" + std::to_string(gift.number));
      EXPECT_EQ(Save().DiamondNum, diamonds + gift.number) << "gift " << gift.id;
    }
    ASSERT_EQ(Stack().back(), kKind);
    ExpectLadder(i + 2);
  }
  EXPECT_EQ(Save().AdGiftIndex, 8);
  EXPECT_TRUE(Active(kHudButton));  // until the panel closes
  Close();
  EXPECT_FALSE(Active(kHudButton));

  // Later the same day, and with the clock set back: still all taken.
  for (const char* when : {"2026-03-01T23:59:00", "2026-02-27T09:00:00"}) {
    Reopen(when);
    EXPECT_FALSE(Active(kHudButton)) << when;
  }
  Reopen("2026-03-02T08:00:00");
  ASSERT_TRUE(Active(kHudButton));
  Open();
  ExpectLadder(1);
  EXPECT_EQ(SavedFile()["AdGiftIndex"], 1);
}

TEST_F(DailyGiftsTest, EveryRowShowsWhatItPaysAfterTheIncomeChanged) {
  SaveDataCom r = Record(Spaces({5}));
  r.AdGiftIndex = 3;  // the first gold gift
  r.LastGetDailyRewardDay = qm::DateTime(2026, 3, 1, 9, 0, 0);
  StartOn("2026-03-01T10:00:00", r);
  ASSERT_EQ(Gift(2).item, "Gold");
  Open();
  const std::string before = Text(Row(2, "RewardCount"));
  Close();
  Save().income = 3;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
  Open();
  // Redrawing leaves one handler per button: one press, one video, one gift.
  Close();
  Open();
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(Object(Row(i, "ADBtn"))->Get<qm::Button>()->onClick.listenerCount(), 1u) << "row " << i;
  const std::string shown = Text(Row(2, "RewardCount"));
  EXPECT_NE(shown, before);
  EXPECT_EQ(shown, "x" + ComposeGameController::GetString(Minutes(Gift(2).number)));
  const double coins = Save().CoinsNum;
  Take(2);
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + Minutes(Gift(2).number));
  EXPECT_EQ(Save().AdGiftIndex, 4);
  // An answer nobody asked for pays nothing.
  ComEventCenter::Broadcast(ComEventTypeEnum::DailyAdGift);
  Step();
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + Minutes(Gift(2).number));
  EXPECT_EQ(Save().AdGiftIndex, 4);
}

// The ladder shown before midnight pays the pressed gift once and leaves the new day's
// ladder whole.
TEST_F(DailyGiftsTest, AGiftPressedBeforeMidnightAndPaidAfterItLeavesTheNewDayWhole) {
  SaveDataCom r = Record(Spaces({5}));
  r.AdGiftIndex = 3;
  r.LastGetDailyRewardDay = qm::DateTime(2026, 12, 31, 22, 0, 0);
  StartOn("2026-12-31T23:59:30", r);
  Open();
  Drive("tap " + Row(2, "ADBtn"));
  Drive("clock +60");
  const double coins = Save().CoinsNum;
  FinishVideo();
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + Minutes(Gift(2).number));
  EXPECT_EQ(Save().AdGiftIndex, 1);
  ExpectLadder(1);
  Reopen("2027-01-01T09:00:00");
  EXPECT_EQ(Save().AdGiftIndex, 1);
}

}  // namespace
