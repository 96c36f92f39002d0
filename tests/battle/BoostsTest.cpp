// The battle boosts on a prepared "Level1", pressed as a player would: the free first use,
// the 1 s + 15 s run, the 15 s rest, the paid use through the video stand-in, the panels'
// looks and the commander task.
#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "platform/device/AdSdk.h"

using qmtest::BattleSceneTest;

// The tests tap the boost buttons on the HUD, step the battle's clock over each time limit and
// read the panels, the HUD's flags and the saved record after every phase. Shown looks a path up
// under the Canvas and counts an entity that isn't found as hidden. Start must come first, because
// the HUD and the panels belong to the scene it loads.
class Boosts : public BattleSceneTest {
 protected:
  bool Shown(const std::string& path) {
    qm::Entity* e = qm::Entity::Find("Canvas/" + path);
    return e && e->shownInTree();
  }
};

TEST_F(Boosts, ThePowerfulGunIsFreeOnceThenPaidByVideoThirteen) {
  SaveDataCom r = Record(1, 1);
  // With task 2 accepted each start of the gun boost adds one to RankTaskNowNum: 1 after the free
  // use, 2 after the paid one.
  r.RankTaskID = 2;
  Start(r);
  UIManager& hud = Hud();
  ASSERT_TRUE(Shown("JiLiPanel/active"));
  EXPECT_FALSE(Shown("JiLiPanel/ad"));
  EXPECT_FALSE(Shown("DefensePanel")) << "the drone gift is not complete";

  Drive("tap Canvas/JiLiPanel/JiLiBtn");
  Step();
  EXPECT_TRUE(hud.isClickJiLi);
  EXPECT_TRUE(hud.isAutoFire);
  EXPECT_TRUE(SaveDataCom::Instance().UseFreeGatling);
  EXPECT_EQ(SaveDataCom::Instance().RankTaskNowNum, 1);
  EXPECT_TRUE(Shown("JiLiPanel/btn_Used"));
  EXPECT_TRUE(Shown("JiLiPanel/Slide"));
  EXPECT_FALSE(Shown("JiLiPanel/JiLiBtn"));
  StepSeconds(15.9);
  EXPECT_TRUE(hud.isClickJiLi) << "1 s plus the 15 s bar";
  StepSeconds(0.2);
  EXPECT_FALSE(hud.isClickJiLi);
  EXPECT_FALSE(Shown("JiLiPanel"));
  // The rest starts when the boost ends at about 16 s. The clock stands near 16.1 s here, so 14.8
  // s more reaches 30.9 s, just short of 31 s, and the next 0.3 s passes it.
  StepSeconds(14.8);
  EXPECT_FALSE(Shown("JiLiPanel")) << "resting 15 s";
  StepSeconds(0.3);
  ASSERT_TRUE(Shown("JiLiPanel"));
  EXPECT_TRUE(Shown("JiLiPanel/ad"));
  EXPECT_FALSE(Shown("JiLiPanel/active"));

  // Paid now: a skipped video starts nothing, a watched one starts the boost.
  Drive("tap Canvas/JiLiPanel/JiLiBtn");
  Step();
  ASSERT_TRUE(qm::AdSdk::showing());
  EXPECT_EQ(GameManager::Instance->WhitchAd, 13);
  Drive("ad skip");
  StepSeconds(0.5);
  EXPECT_FALSE(hud.isClickJiLi);
  Drive("tap Canvas/JiLiPanel/JiLiBtn");
  Step();
  ASSERT_TRUE(qm::AdSdk::showing());
  Drive("ad finish");
  Step();
  EXPECT_TRUE(hud.isClickJiLi);
  EXPECT_EQ(SaveDataCom::Instance().RankTaskNowNum, 2);
}

TEST_F(Boosts, TheDronePanelNeedsTheCompletedGiftAndFliesTheDroneForSixteenSeconds) {
  SaveDataCom r = Record(1, 1);
  r.SignPetWolfDay = 4;
  r.UseFreeAircraft = true;
  Start(r);
  ASSERT_TRUE(Shown("DefensePanel/ad"));
  qm::Entity* drone = Hud().WuRenJi.get();
  ASSERT_NE(drone, nullptr);
  EXPECT_FALSE(drone->shownSelf());
  Drive("tap Canvas/DefensePanel/Btn_UseDefense");
  Step();
  ASSERT_TRUE(qm::AdSdk::showing());
  EXPECT_EQ(GameManager::Instance->WhitchAd, 12);
  Drive("ad finish");
  Step();
  EXPECT_TRUE(drone->shownSelf());
  EXPECT_FALSE(Hud().isClickJiLi);
  StepSeconds(16.1);
  EXPECT_FALSE(drone->shownSelf());
  EXPECT_FALSE(Shown("DefensePanel"));
}

TEST_F(Boosts, TheTutorialLevelShowsNoBoostPanel) {
  SaveDataCom r = Record(0, 1);
  // The same gift day as in the drone test, so it's the level that keeps the drone panel away
  // here.
  r.SignPetWolfDay = 4;
  Start(r, "Level0");
  EXPECT_FALSE(Shown("JiLiPanel"));
  EXPECT_FALSE(Shown("DefensePanel"));
}
