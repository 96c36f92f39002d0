// The result screen through the driver: the revive face's countdown by real time, the
// revive by video (finished, skipped, twice reported), the final defeat, the endless
// faces and their doubled pay, the star award, the aircraft bookkeeping and the retry.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleLoopFixture.h"
#include "battle/popups/SettleMentBase.h"
#include "framework/ComEventCenter.h"

using qmtest::BattleLoopTest;

namespace {

class ResultScreen : public BattleLoopTest {
 protected:
  SettleMentBase& Panel() {
    return *qm::Ensure(qm::Entity::Find(kResult), "no result screen")->Get<SettleMentBase>();
  }
  std::string Digit() { return Text(Result("CommonCon/Clock/DaoJiShiText")); }
  // A death by the HUD's damage, as a bandit's hit lands.
  void Die() {
    Hud().SetPlayerBlood(1000);
    Step();
  }
};

TEST_F(ResultScreen, TheReviveCountdownRunsOnRealTimeAndWaitsForTheReviveVideo) {
  Start(LoopRecord(9), "Level5");
  LoseByBandits();
  EXPECT_EQ(Text(Result("Title")), "TRY AGAIN");
  EXPECT_EQ(Text(Result("CurrentScoreText")), "009");
  EXPECT_TRUE(Active(Result("CommonCon/movieButton")));
  EXPECT_EQ(qm::Time::Scale(), 0);
  // The digit changes at 1.125 s, 2.25 s and 3.375 s of real time.
  struct Mark {
    double at;
    const char* digit;
  } marks[] = {{1.1, "3"}, {1.15, "2"}, {2.2, "2"}, {2.3, "1"}, {3.35, "1"}, {3.4, "0"}};
  double now = 0;
  for (const Mark& m : marks) {
    StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(Digit(), m.digit) << m.at;
  }
  // A revive video stops the countdown; skipped, the countdown goes on where it was.
  Drive("tap " + Result("CommonCon/movieButton"));
  const float left = Panel().count_down;
  StepSeconds(6);
  EXPECT_FLOAT_EQ(Panel().count_down, left);
  EXPECT_TRUE(Active(Result("CommonCon/movieButton")));
  Drive("ad skip");
  StepSeconds(0.5);
  EXPECT_EQ(qm::Time::Scale(), 0);  // the face keeps the battle still
  EXPECT_LT(Panel().count_down, left);
  EXPECT_GT(Panel().count_down, 0);
  EXPECT_TRUE(Active(Result("CommonCon/movieButton")));
  StepSeconds(1.2);
  // Expired: the final defeat face.
  EXPECT_FALSE(Active(Result("CommonCon/movieButton")));
  EXPECT_TRUE(Active(Result("CommonCon/Fail")));
  EXPECT_EQ(Text(Result("CommonCon/Fail/FailLevelText")), "level009");
  EXPECT_EQ(SaveDataCom::Instance().NowLevel, 9);
}

TEST_F(ResultScreen, AFinishedReviveVideoRevivesOnceAndTheNextDeathCountsAgain) {
  Start(LoopRecord(9), "Level5");
  LoseByBandits();
  StepSeconds(2);
  Drive("tap " + Result("CommonCon/movieButton"));
  Drive("ad finish");
  Step(2);
  EXPECT_EQ(Game().PlayerHp(), 300);
  EXPECT_EQ(qm::Time::Scale(), 1);
  EXPECT_TRUE(Stack().empty());  // closed, not only shrunk
  EXPECT_EQ(Digit(), "3");
  // The answer once more pays nothing: the battle goes on, the next death shows the face.
  ComEventCenter::Broadcast(ComEventTypeEnum::ReSpawnAdCallBack);
  Die();
  EXPECT_EQ(Stack(), std::vector<std::string>{"SettleMentPanel"});
  ComEventCenter::Broadcast(ComEventTypeEnum::ReSpawnAdCallBack);
  Step();
  EXPECT_EQ(Game().PlayerHp(), 0);
  StepSeconds(1.1);
  EXPECT_EQ(Digit(), "3");  // the full 4.5 s again
  StepSeconds(0.1);
  EXPECT_EQ(Digit(), "2");
}

TEST_F(ResultScreen, EndlessDeathsReviveThreeTimesThenTheResultPaysThreeTimesByVideo) {
  SaveDataCom r = LoopRecord(9);
  Start(r, "korvel");
  Game().isWuJin = true;
  Game().EndlessDiamondReward = 7;
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE(death);
    Die();
    EXPECT_TRUE(Active(Result("CommonCon")));
    EXPECT_TRUE(Active(Result("CommonCon/movieButton")));
    Drive("tap " + Result("CommonCon/movieButton"));
    Drive("ad finish");
    Step(2);
    EXPECT_EQ(Game().PlayerHp(), 300);
  }
  Die();
  EXPECT_TRUE(Active(Result("Vectory")));
  EXPECT_FALSE(Active(Result("CommonCon")));
  EXPECT_EQ(Text(Result("Vectory/ThreeTimeButton/Text")), "Income × 2");
  EXPECT_EQ(Text(Result("Vectory/Reward/DiamondCount")), "x7");
  const int diamonds = SaveDataCom::Instance().DiamondNum;
  Drive("tap " + Result("Vectory/ThreeTimeButton"));
  Drive("ad finish");
  for (int frame = 0; frame < 5 && Scene() != "demo"; ++frame) Step();
  ASSERT_EQ(Scene(), "demo");
  StepSeconds(6);
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, diamonds + 21);
  EXPECT_EQ(Game().EndlessDiamondReward, 0);
  EXPECT_FALSE(Game().ClickDouble);
}

TEST_F(ResultScreen, TheStarScreenAwardsAStarForEachGoalMet) {
  struct Case {
    bool headshots, streak;
    const char* shown;
    int stars;
  } cases[] = {{false, false, "x 2", 1}, {true, false, "x 4", 2}, {false, true, "x 4", 2}, {true, true, "x 8", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SaveDataCom::Unload();
    Start(LoopRecord(13), "3");
    EXPECT_EQ(Hud().StarCount, 1);
    Game().IsVictory = true;
    Game().NumberTwoStar = c.headshots;
    Game().NumberThreeStar = c.streak;
    Hud().ClickSettleMentPanel();
    StepSeconds(2);
    EXPECT_EQ(Text(Result("Vectory/Reward/DiamondCount")), c.shown);
    EXPECT_EQ(Hud().StarCount, c.stars);
    EXPECT_EQ(Text(Result("Vectory/ErXingText")), "Headshot 1 enemies");
    EXPECT_EQ(Text(Result("Vectory/SanXingText")), "Kill 2 enemies in a row");
    int starsShown = 0;
    for (const char* star : {"YiXingStar", "ErXingStar", "SanXingStar"})
      starsShown += Active(Result(std::string("Vectory/Stars/") + star));
    EXPECT_EQ(starsShown, c.stars);
    // The line under the stars fills one band for each star after the first.
    int bandsShown = 0;
    for (const char* band : {"HuErXing", "HuSanXing"}) {
      const nlohmann::json got = Query("get " + Result(std::string("Vectory/Stars/") + band));
      bandsShown += got["active"].get<bool>() && got["scale"][0].get<float>() > 0.99f && got["alpha"].get<float>() > 0.99f;
    }
    EXPECT_EQ(bandsShown, c.stars - 1);
    EXPECT_TRUE(Active(Result("Vectory/GetButton")));
  }
}

// In Chinese the double button speaks Chinese on a victory, and the endless result keeps
// the game's own label on it.
TEST_F(ResultScreen, InChineseTheDoubleButtonKeepsTheEndlessResultsOwnLabel) {
  qm::App::Configure(data.path(), "ChineseSimplified");
  Start(LoopRecord(9), "Level5");
  Game().IsVictory = true;
  Hud().ClickSettleMentPanel();
  StepSeconds(1);
  EXPECT_EQ(Text(Result("Vectory/ThreeTimeButton/Text")), "双倍");
  EXPECT_EQ(Text(Result("Vectory/VectoryWenZi")), "胜利");

  SaveDataCom::Unload();
  Start(LoopRecord(9), "korvel");
  Game().isWuJin = true;
  Die();
  EXPECT_EQ(Text(Result("CommonCon/HeadLine")), "复活？");
  StepSeconds(5);  // the revive countdown runs out: the endless result
  ASSERT_TRUE(Active(Result("Vectory")));
  EXPECT_EQ(Text(Result("Vectory/ThreeTimeButton/Text")), "Income × 2");
}

// An aircraft that flew in this battle counts at the win, also when it has left.
TEST_F(ResultScreen, TheAircraftLevelsFollowTheLevelsTheAircraftCameIn) {
  for (const char* scene : {"Level1", "3"}) {
    SCOPED_TRACE(scene);
    SaveDataCom r = LoopRecord(1);
    r.JiLuPlaneLevel = 1;
    r.IsEnemyPlaneLevel = 15;
    SaveDataCom::Unload();
    Start(r, scene);
    qm::Entity* plane = qm::Entity::Create("EnemyPlane");
    Director().EnemyPlane = plane;
    Step();
    plane->SetShown(false);  // it dropped its bandits and flew off
    Game().IsVictory = true;
    Hud().ClickSettleMentPanel();
    Step();
    EXPECT_EQ(SaveDataCom::Instance().JiLuPlaneLevel, 2);
    EXPECT_EQ(SaveDataCom::Instance().IsEnemyPlaneLevel, 20);
  }
  // Without it nothing moves.
  SaveDataCom::Unload();
  Start(LoopRecord(1), "Level1");
  Game().IsVictory = true;
  Hud().ClickSettleMentPanel();
  Step();
  EXPECT_EQ(SaveDataCom::Instance().JiLuPlaneLevel, 0);
  EXPECT_EQ(SaveDataCom::Instance().IsEnemyPlaneLevel, 5);
}

TEST_F(ResultScreen, ARetryAfterABookBattleIsACampaignBattle) {
  SaveDataCom r = LoopRecord(9);
  r.BossLevel = 10;
  StartMerge(r);
  Drive("tap btn_Book");
  Step(3);
  ASSERT_EQ(Scene().rfind("westren", 0), 0u);
  ASSERT_TRUE(Game().isBook);
  Game().isBossLevel = true;
  Die();
  StepSeconds(4.6);
  EXPECT_TRUE(Active(Result("restartButton")));
  EXPECT_EQ(SaveDataCom::Instance().BossLevel, 15);
  Drive("tap " + Result("restartButton"));
  Step(2);
  EXPECT_EQ(Scene(), "Level5");
  EXPECT_FALSE(Game().isBook);
  EXPECT_FALSE(Game().isWuJin);
  EXPECT_EQ(qm::Time::Scale(), 1);
}

}  // namespace
