// The support drone on a prepared "Level1" through its boost: its attack by the best gun
// owned, its patrol, its choice of target and the volleys that kill it.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleSceneFixture.h"
#include "enemies/UAVController.h"
#include "framework/GetAssetData.h"
#include "framework/ObjectPool.h"

using qmtest::BattleSceneTest;

class Drone : public BattleSceneTest {
 protected:
  UAVController& Uav() { return *qm::Ensure(Hud().WuRenJi.get())->Get<UAVController>(); }
  void Launch(int maxGun) {
    SaveDataCom r = Record(1, 1);
    r.SignPetWolfDay = 4;
    r.MaxGunLevel = maxGun;
    Start(r);
    Drive("tap Canvas/DefensePanel/Btn_UseDefense");
    Step();
  }
  float GunAttack(int id) {
    for (const GunTypeData& row : GetAssetData::Instance->gunTypePool->gunTypeDatas)
      if (row.id == id) return row.attack;
    return -1;
  }
};

TEST_F(Drone, AVolleyDealsHalfTheAttackOfTheGunThreeBelowTheBest) {
  struct Case {
    int best, row;
  } cases[] = {{10, 7}, {4, 1}, {3, 1}, {1, 1}, {50, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    Launch(c.best);
    EXPECT_FLOAT_EQ(Uav().attack, 0.5f * GunAttack(c.row));
    SaveDataCom::Unload();
  }
}

TEST_F(Drone, TheFifthSecondStartsThePatrolFromPointZeroToOneTiltedLeft) {
  Launch(10);
  UAVController& uav = Uav();
  const qm::Vec3 start = uav.transform()->position();
  StepSeconds(4.9);
  EXPECT_FALSE(uav.isMove);
  EXPECT_LT((uav.transform()->position() - start).magnitude(), 0.15f) << "it hovers where it started";
  StepSeconds(0.2);
  EXPECT_TRUE(uav.isMove);
  EXPECT_EQ(uav.moveIndex, 1);
  StepSeconds(0.3);
  const float z = uav.transform()->localEulerAngles().z;
  EXPECT_NEAR(z > 180 ? z - 360 : z, -16, 8) << "tilting towards -16";
  StepSeconds(2);
  EXPECT_LT((uav.transform()->position() - uav.MovePointList[1]->position()).magnitude(), 0.15f);
  EXPECT_TRUE(uav.isPlayIdel);
}

TEST_F(Drone, ItKillsTheLastBanditInRangeWithTheExpectedNumberOfVolleys) {
  Launch(10);
  UAVController& uav = Uav();
  // Wait for a bandit within 20 units.
  for (int frame = 0; frame < 60 * 15 && !uav.isFind; ++frame) Step();
  ASSERT_TRUE(uav.isFind);
  // The choice is the last live bandit within 20, in the scene's order.
  EnemyBase* expected = nullptr;
  for (EnemyBase* b : EnemyBase::InScene())
    if (!b->IsDie && (b->transform()->position() - uav.transform()->position()).magnitude() < 20) expected = b;
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(uav.EnemyPosList[static_cast<size_t>(uav.result)].get(), expected);
  qm::Handle<EnemyBase> victim(expected);
  victim->hp = victim->maxhp = 3.5f * uav.attack;  // dead within the boost's 16 s
  const float startHp = victim->hp;
  const int needed = static_cast<int>(std::ceil(startHp / uav.attack));
  int volleys = 0;
  float last = victim->hp;
  for (int frame = 0; frame < 60 * 30 && victim && !victim->IsDie; ++frame) {
    Step();
    if (victim && victim->hp < last) {
      EXPECT_NEAR(last - victim->hp, uav.attack, 1e-3f);
      last = victim->hp;
      ++volleys;
    }
  }
  ASSERT_TRUE(victim);
  EXPECT_TRUE(victim->IsDie);
  EXPECT_EQ(volleys, needed);
  // Its bullets went back to the pool, each once.
  StepSeconds(1);
  const auto& free = ObjectPool::Instance()->pool["BulletForPlane"];
  EXPECT_GE(free.size(), 2u);
  for (size_t i = 0; i < free.size(); ++i)
    for (size_t j = i + 1; j < free.size(); ++j) EXPECT_NE(free[i].get(), free[j].get());
}
