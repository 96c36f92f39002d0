// A bandit's death raises the commander task's progress when the accepted task counts it.
#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "enemies/AKEnemy.h"
#include "enemies/HandGunEnemy.h"

using qmtest::BattleSceneTest;

namespace {

// For each accepted task the test starts a battle with gun 20, waits for the first bandit, kills
// it and compares the saved progress. Which kind of bandit comes first isn't fixed, so the
// expected result is worked out from the one that came.
class RankTaskProgress : public BattleSceneTest {};

TEST_F(RankTaskProgress, AKillCountsForTheTaskOfItsKindAndForTheNewGunOnlyWithThatGun) {
  enum class Counts { Always, Rifle, Pistol, Never };
  struct Case {
    int task, taskGun;
    Counts counts;
  };
  const Case cases[] = {
      {1, 0, Counts::Always}, {8, 20, Counts::Always}, {8, 21, Counts::Never},
      {7, 0, Counts::Rifle},  {6, 0, Counts::Pistol},  {4, 0, Counts::Never},
  };
  for (const Case& c : cases) {
    SaveDataCom r = Record(1, 20);
    r.RankTaskID = c.task;
    r.TaskGun = c.taskGun;
    r.RankTaskNowNum = 3;
    // Drops the record of the case before, so that every case counts from 3.
    SaveDataCom::Unload();
    Start(r);
    EnemyBase* bandit = nullptr;
    for (int frame = 0; frame < 600 && !bandit; ++frame) {
      Step();
      if (!Bandits().empty()) bandit = Bandits().front();
    }
    ASSERT_NE(bandit, nullptr);
    // The kind is read before the hit, while the bandit is certain to exist.
    const bool rifle = dynamic_cast<AKEnemy*>(bandit) != nullptr;
    const bool pistol = dynamic_cast<HandGunEnemy*>(bandit) != nullptr;
    bandit->Hit(1e9f, 0, true);
    StepSeconds(1);
    // With task 7 a killed AKEnemy moves the progress from 3 to 4, and any other bandit leaves it
    // at 3.
    const bool counted = c.counts == Counts::Always || (c.counts == Counts::Rifle && rifle) ||
                         (c.counts == Counts::Pistol && pistol);
    EXPECT_EQ(SaveDataCom::Instance().RankTaskNowNum, counted ? 4 : 3) << "task " << c.task << " rifle " << rifle;
  }
}

}  // namespace
