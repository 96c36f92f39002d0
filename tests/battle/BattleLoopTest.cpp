// From the merge screen into battle and back, played through the driver: the campaign
// launch, the win and its reward (plain and doubled by a video), the coins for the
// battle's seconds, the interstitial schedule and the level label.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleLoopFixture.h"
#include "framework/ComEventCenter.h"
#include "platform/device/AttributionSdk.h"
#include "platform/io/DateTime.h"

using qmtest::BattleLoopTest;

namespace {

class CampaignLoop : public BattleLoopTest {
 protected:
  // The "time" of the last level result reported to the attribution service.
  static std::string StageEndTime() {
    const auto& events = qm::AttributionSdk::tracked();
    for (auto e = events.rbegin(); e != events.rend(); ++e)
      if (e->name == "stage_end")
        for (const auto& [key, value] : e->params)
          if (key == "time") return value;
    return "-1";
  }

  // Launches the campaign from the merge screen, wins, and leaves the result screen with
  // `leave` ("collect" or "double"). Returns the seconds the battle lasted by the clock.
  long long PlayAndWin(const std::string& scene, const std::string& leave) {
    const qm::DateTime launched = qm::DateTime::Now();
    Drive("tap StartButton");
    Step();
    EXPECT_EQ(Scene(), scene);
    EXPECT_FALSE(Game().isWuJin);
    EXPECT_FALSE(Game().isBook);
    Step(2);
    EXPECT_TRUE(WinBySniping());
    // A shot in flight after the win does nothing.
    Hud().SetPlayerBlood(1000);
    EXPECT_GT(Game().PlayerHp(), 0);
    const long long fought = static_cast<long long>((qm::DateTime::Now() - launched).TotalSeconds());
    StepSeconds(2.1);
    EXPECT_EQ(Text(Result("Title")), "WIN");
    // The level result's time counts this battle's seconds.
    EXPECT_NEAR(std::stoll(StageEndTime()), fought + 2, 1);
    EXPECT_TRUE(Active(Result("Vectory")));
    EXPECT_FALSE(Active(Result("CommonCon")));
    if (leave == "double") {
      Drive("tap " + Result("Vectory/ThreeTimeButton"));
      Drive("ad finish");
    } else {
      EXPECT_FALSE(Active(Result("Vectory/GetButton")));  // it comes late
      StepSeconds(1.6);
      EXPECT_TRUE(Active(Result("Vectory/GetButton")));
      Drive("tap " + Result("Vectory/GetButton"));
    }
    const long long seconds = static_cast<long long>((qm::DateTime::Now() - launched).TotalSeconds());
    for (int frame = 0; frame < 5 && Scene() != "demo"; ++frame) Step();
    EXPECT_EQ(Scene(), "demo");
    Step();  // the merge screen starts
    return seconds;
  }
};

TEST_F(CampaignLoop, AWonLevelPaysItsDiamondOnceDoubledOnceAndTheCoinsOfItsSeconds) {
  StartMerge(LoopRecord(7));
  EXPECT_EQ(Text("text_NowGameLevel"), "0007");
  struct Round {
    const char* scene;
    const char* leave;
    int diamonds;
    int levelAfter;
  } rounds[] = {{"Level4", "collect", 1, 8}, {"Level4", "double", 2, 9}, {"Level5", "collect", 1, 10}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.leave);
    const double coins = SaveDataCom::Instance().CoinsNum;
    const double rate = SaveDataCom::Instance().IncomeForSecond;
    const int diamonds = SaveDataCom::Instance().DiamondNum;
    ASSERT_GT(rate, 0);
    const long long seconds = PlayAndWin(round.scene, round.leave);
    EXPECT_NEAR(MergeHud().TimeInLevel, static_cast<float>(seconds), 1.0f);
    EXPECT_NEAR(SaveDataCom::Instance().CoinsNum, coins + rate * MergeHud().TimeInLevel, rate * 1.01);
    EXPECT_FALSE(SaveDataCom::Instance().IsFromLevel);
    EXPECT_FALSE(Game().ClickDouble);
    EXPECT_EQ(SaveDataCom::Instance().NowLevel, round.levelAfter);
    EXPECT_EQ(Text("text_NowGameLevel"), std::string("00") + (round.levelAfter < 10 ? "0" : "") +
                                             std::to_string(round.levelAfter));
    // The diamonds arrive with the fly-in.
    StepSeconds(4);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, diamonds + round.diamonds);
    // The first collect from level 7 on schedules the interstitial, which the merge screen
    // shows at its start; the double re-bases the spacing only.
    EXPECT_EQ(Game().InteratitialLevel, 8);
    EXPECT_FALSE(Game().isInteratitial);
    const nlohmann::json file = SavedFile();
    EXPECT_EQ(file["NowLevel"], round.levelAfter);
    EXPECT_EQ(file["IsFromLevel"], false);
    EXPECT_EQ(file["NeedSendDiamondNum"], 0) << "paid off";
  }
}

}  // namespace
