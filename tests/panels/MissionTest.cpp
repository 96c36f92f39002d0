// The task book driven as a player would: the daily video task across midnight, the merge
// task, claims below the goal, each task's own claim day, and the achievement list's order.
#include <gtest/gtest.h>

#include "panels/PopupFixture.h"

using qmtest::PopupTest;

namespace {

class MissionTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "MissionPanel";
  static constexpr const char* kBook = "Canvas/Compose/UI/btn_Menu/btn_Mission";

  void OpenBook() {
    Drive("tap " + std::string(kMenuHandle));
    StepSeconds(0.3);
    Drive("tap " + std::string(kBook));
    StepSeconds(0.5);
  }
  void CloseBook() {
    Drive("tap " + InPopup(kKind, "btn_Close"));
    StepSeconds(0.3);
  }
  void WatchVideo() {
    Game().WhitchAd = 0;
    Game().ShowAdVideo(0);
    FinishVideo();
  }
  std::string Daily(const std::string& child) { return InPopup(kKind, "DailyPanel/" + child); }
  std::string VideoPercent() { return Text(Daily("VideoTask/Slider_Video/text_VideoPercent")); }
  bool VideoClaimable() { return Active(Daily("VideoTask/btn_VideoGet")); }
  void ClaimVideo() {
    Drive("tap " + Daily("VideoTask/btn_VideoGet"));
    StepSeconds(2.5);  // the diamonds fly in
  }
  // The achievement rows in list order, by row index.
  std::vector<int> RowOrder() {
    std::vector<int> out;
    for (qm::Transform* row : Object(InPopup(kKind, "AchievementPanel/AchievementContent"))->transform()->children())
      out.push_back(std::stoi(row->entity()->name));
    return out;
  }
  std::string Row(int i, const char* child) {
    return InPopup(kKind, "AchievementPanel/AchievementContent/" + std::to_string(i) + "/" + child);
  }
};

TEST_F(MissionTest, TheVideoTaskPaysOncePerDayAcrossMidnightWithTheSceneRunning) {
  SaveDataCom r = Record(Spaces({0}));
  r.WatchAdTimes = 2;
  r.DiamondNum = 0;
  Drive("clock 2026-03-01T23:50:00");
  StartHud(r);
  OpenBook();
  EXPECT_EQ(VideoPercent(), "(2/3)");
  Drive("tap " + Daily("VideoTask/btn_VideoGet"));  // below the goal: nothing
  StepSeconds(2.5);
  EXPECT_EQ(Save().DiamondNum, 0);
  CloseBook();

  WatchVideo();
  OpenBook();
  EXPECT_EQ(VideoPercent(), "(3/3)");
  EXPECT_EQ(Query("get " + Daily("VideoTask/btn_VideoGet"))["sprite"], "UI/btn_blue");
  ClaimVideo();
  EXPECT_EQ(Save().DiamondNum, 5);
  EXPECT_FALSE(VideoClaimable());
  EXPECT_TRUE(Active(Daily("VideoTask/VideoHaveGet")));
  CloseBook();

  // Past midnight, same scene: the day's task starts again, and the videos watched
  // before the book is opened count for it.
  Drive("clock 2026-03-02T00:05:00");
  Step();
  for (int i = 0; i < 2; ++i) WatchVideo();
  OpenBook();
  EXPECT_EQ(VideoPercent(), "(2/3)");
  EXPECT_TRUE(VideoClaimable());
  CloseBook();
  WatchVideo();
  OpenBook();
  EXPECT_EQ(VideoPercent(), "(3/3)");
  ClaimVideo();
  EXPECT_EQ(Save().DiamondNum, 10);
  CloseBook();

  // The clock set back a day, and a new start the same day: claimed stays claimed.
  Drive("clock 2026-03-01T12:00:00");
  OpenBook();
  EXPECT_FALSE(VideoClaimable());
  CloseBook();
  Drive("clock 2026-03-02T20:00:00");
  SavedFile();
  SaveDataCom::Unload();
  StartOnFile();
  EXPECT_TRUE(Save().HaveGetWatchAdReward);
  EXPECT_EQ(Save().WatchAdTimes, 3);
}

TEST_F(MissionTest, EachDailyTaskResetsByItsOwnClaimDayAtTheNextStart) {
  SaveDataCom r = Record(Spaces({0}));
  r.HaveGetWatchAdReward = true;
  r.LastGetVideoRewardDay = qm::DateTime(2026, 3, 2, 9, 0, 0);
  r.WatchAdTimes = 3;
  r.HaveGetMergeReward = true;
  r.LastGetMergeRewardDay = qm::DateTime(2026, 3, 1, 22, 0, 0);
  r.MergeTimes = 5;
  Drive("clock 2026-03-02T18:00:00");
  StartHud(r);
  EXPECT_TRUE(Save().HaveGetWatchAdReward);
  EXPECT_EQ(Save().WatchAdTimes, 3);
  EXPECT_FALSE(Save().HaveGetMergeReward);
  EXPECT_EQ(Save().MergeTimes, 0);
}

TEST_F(MissionTest, TheMergeTaskPaysItsCoinsWhenFiveMergesAreDone) {
  SaveDataCom r = Record(Spaces({0}));
  r.MergeTimes = 4;
  r.CoinsNum = 0;
  StartHud(r);
  OpenBook();
  EXPECT_EQ(Text(Daily("MergeTask/Slider_Merge/text_MergePercent")), "(4/5)");
  Drive("tap " + Daily("MergeTask/btn_MergeGet"));
  EXPECT_LT(Save().CoinsNum, 100);
  CloseBook();
  Save().MergeTimes = 5;
  OpenBook();
  EXPECT_EQ(Query("get " + Daily("MergeTask/btn_MergeGet"))["sprite"], "UI/btn_green");
  const double before = Save().CoinsNum;
  Drive("tap " + Daily("MergeTask/btn_MergeGet"));
  EXPECT_DOUBLE_EQ(Save().CoinsNum - before, 20000);
  EXPECT_TRUE(Save().HaveGetMergeReward);
  EXPECT_TRUE(Active(Daily("MergeTask/MergeHaveGet")));
  EXPECT_EQ(TakeSounds().back(), "Medal");
}

TEST_F(MissionTest, AchievementsListReadyRowsFirstAndClaimedRowsLast) {
  SaveDataCom r = Record(Spaces({0}));
  r.DiamondNum = 0;
  std::vector<int> tallies(50, 0);
  tallies[1] = 45;  // level 2: row 0 needs 30, passed
  tallies[3] = 26;  // level 4: row 2 ready
  tallies[4] = 3;   // level 5: row 3 in progress
  r.AchievementNumList = tallies;
  std::vector<int> claimed(49, 0);
  claimed[1] = 1;
  r.AchievementGetList = claimed;
  StartHud(r);
  OpenBook();
  Drive("tap " + InPopup(kKind, "btn_Achievement"));
  StepSeconds(0.3);
  EXPECT_TRUE(Active(InPopup(kKind, "AchievementPanel")));
  EXPECT_FALSE(Active(InPopup(kKind, "DailyPanel")));
  std::vector<int> order = RowOrder();
  ASSERT_EQ(order.size(), 49u);
  EXPECT_EQ((std::vector<int>{order[0], order[1], order[2]}), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(order.back(), 1);
  EXPECT_EQ(Text(Row(0, "Slider/PercentText")), "(30/30)");
  EXPECT_EQ(Text(Row(3, "Slider/PercentText")), "(3/24)");
  EXPECT_TRUE(Active(Row(1, "HaveGet")));

  // Below the goal nothing; a ready row pays once and goes to the end.
  Drive("tap " + Row(3, "GetButton"));
  Drive("tap " + Row(2, "GetButton"));
  StepSeconds(2.5);
  const int diamonds = Controller().AchievementPool->achievementDatas[2].diamond;
  EXPECT_EQ(Save().DiamondNum, diamonds);
  EXPECT_EQ((*Save().AchievementGetList)[2], 1);
  EXPECT_EQ(RowOrder().back(), 2);
  EXPECT_FALSE(Active(Row(2, "GetButton")));

  // A row that gets ready while the scene runs is refreshed in its place.
  CloseBook();
  (*Save().AchievementNumList)[4] = 24;
  const std::vector<int> before = RowOrder();
  OpenBook();
  EXPECT_EQ(RowOrder(), before);
  EXPECT_EQ(Text(Row(3, "Slider/PercentText")), "(24/24)");
  EXPECT_EQ(Query("get " + Row(3, "GetButton"))["sprite"], "UI/btn_blue");
}

// A save from before the tallies reached the last level holds 49 of them: merging two
// level-49 guns still counts for the level-50 achievement, which can then be claimed.
TEST_F(MissionTest, MergingTheLastLevelEarnsItsAchievementAlsoWithAnOlderShorterTally) {
  SaveDataCom r = Record(Spaces({48, 48}));
  r.MaxGunLevel = 50;
  r.DiamondNum = 0;
  r.AchievementNumList = std::vector<int>(49, 0);
  StartHud(r);
  ASSERT_EQ(Save().AchievementNumList->size(), 50u);
  Drive("drag Canvas/Compose/Board/Spaces/1 Canvas/Compose/Board/Spaces/0");
  StepSeconds(0.5);
  ASSERT_EQ(Object("Canvas/Compose/Board/Bows/49")->name, "49") << "the merge made a level-50 gun";
  EXPECT_EQ((*Save().AchievementNumList)[49], 1);

  const int row = 48;  // "Merge 1 gun of level 50"
  ASSERT_EQ(Controller().AchievementPool->achievementDatas[row].unlockLevel, 50);
  OpenBook();
  Drive("tap " + InPopup(kKind, "btn_Achievement"));
  StepSeconds(0.3);
  EXPECT_EQ(Text(Row(row, "Slider/PercentText")), "(1/1)");
  EXPECT_EQ(RowOrder().front(), row) << "listed among the ready rows";
  Drive("tap " + Row(row, "GetButton"));
  StepSeconds(2.5);
  EXPECT_EQ(Save().DiamondNum, Controller().AchievementPool->achievementDatas[row].diamond);
  EXPECT_EQ((*Save().AchievementGetList)[row], 1);
}

}  // namespace
