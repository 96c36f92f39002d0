// The troop aircraft on "Level1" as an aircraft level, with the level's own wave held
// back: its flight to the drop position, the deployment, the carried bandits' fire on the
// player's hit points, the next seat sent after a death and the departure.
#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "enemies/EnemyPlane.h"
#include "enemies/PlaneEnemy.h"
#include "framework/PointManager.h"

using qmtest::BattleSceneTest;

class Aircraft : public BattleSceneTest {
 protected:
  void StartAircraftLevel() {
    SaveDataCom r = Record(1);
    r.IsEnemyPlaneLevel = 1;
    Start(r);
    Director().StopAllRoutines();
    for (EnemyBase* b : Bandits()) b->entity()->SetShown(false);
  }
  EnemyPlane& Plane() { return *qm::Ensure(EnemyPlane::GetInstance(), "no aircraft"); }
  std::vector<PlaneEnemy*> Carried() { return qm::FindAll<PlaneEnemy>(); }
  float Hp() { return GameManager::Instance->PlayerHp(); }
  bool Taken(const qm::Handle<qm::Entity>& drop) { return !drop->Get<PointManager>()->IsEmptyPoint; }
};

TEST_F(Aircraft, OnLevel1ItReachesItsDropPositionAtSixteenSecondsAndItsBanditsFire) {
  StartAircraftLevel();
  EnemyPlane& plane = Plane();
  const int count = Director().PlaneEnemyCount;
  ASSERT_GE(count, 2);
  ASSERT_LE(count, 6);
  EXPECT_EQ(Director().TotalEnemyCount, Director().TotalCount + count);
  EXPECT_EQ(static_cast<int>(plane.EnemyList.size()), count);
  StepSeconds(3.05);
  EXPECT_LT((plane.transform()->position() - plane.PlaneTargetPos0->position()).magnitude(), 0.5f) << "approach: 3 s";
  StepSeconds(12.7);  // turn 3 s, dive 6 s, final leg 4 s: due at 16 s
  EXPECT_TRUE(Carried().empty());
  StepSeconds(0.4);
  ASSERT_EQ(static_cast<int>(Carried().size()), count) << "armed at the first deployment";
  EXPECT_TRUE(plane.isFuDong);
  EXPECT_LT((plane.transform()->position() - plane.PlaneTargetPos2->position()).magnitude(), 0.2f);
  const qm::Vec3 angles = plane.transform()->localEulerAngles();
  EXPECT_NEAR(angles.x, 360 - 16.9f, 0.1f);  // pitched up 16.9, read back in 0..360
  EXPECT_NEAR(angles.y, 16, 0.1f);
  EXPECT_EQ(plane.transform()->Find("Cube")->entity()->layer, 0) << "the hull keeps its layer";
  for (PlaneEnemy* b : Carried()) EXPECT_EQ(b->transform()->Find("Bip001/Bip001 Head")->entity()->layer, 11);
  int sent = 0;
  for (PlaneEnemy* b : Carried()) sent += b->sent();
  EXPECT_EQ(sent, 2) << "two at first";
  StepSeconds(0.6);  // 0.2 s, then the 0.5 s move to the drop points
  EXPECT_TRUE(Taken(plane.TargetPos1));
  EXPECT_TRUE(Taken(plane.TargetPos2));
  int firing = 0;
  for (PlaneEnemy* b : Carried()) firing += b->isCanFire;
  EXPECT_EQ(firing, 2);
  // A shot every 1.5 s; every third costs 3 hit points, from each of the two.
  StepSeconds(4.2);
  EXPECT_FLOAT_EQ(Hp(), 300);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Hp(), 294);
}

TEST_F(Aircraft, EachDeathSendsTheNextSeatOnceAndTheLastDeathSendsTheAircraftAway) {
  StartAircraftLevel();
  EnemyPlane& plane = Plane();
  const int count = Director().PlaneEnemyCount;
  StepSeconds(16.3);
  ASSERT_EQ(static_cast<int>(Carried().size()), count);
  // One killed before it reaches its point frees that point and never fires.
  PlaneEnemy* early = nullptr;
  for (PlaneEnemy* b : Carried())
    if (b->sent()) early = b;
  ASSERT_NE(early, nullptr);
  StepSeconds(0.1);
  const bool first = early->transform()->parent()->parent() == plane.StartPosList[0].get();
  const qm::Handle<qm::Entity>& its = first ? plane.TargetPos1 : plane.TargetPos2;
  EXPECT_TRUE(Taken(its));
  early->Hit(100000, 1, false);
  Step();
  EXPECT_FALSE(Taken(its)) << "its point is free again";
  StepSeconds(0.6);
  EXPECT_FALSE(early->isCanFire);
  EXPECT_FALSE(Taken(its)) << "and stays free";
  for (int killed = 1; killed < count; ++killed) {
    StepSeconds(1.3);  // removed 1 s after death; the next is sent
    int sent = 0, alive = 0;
    PlaneEnemy* next = nullptr;
    for (PlaneEnemy* b : Carried()) {
      if (b->IsDie) continue;
      ++alive;
      if (b->sent()) {
        ++sent;
        next = b;
      }
    }
    EXPECT_EQ(alive, count - killed);
    EXPECT_EQ(sent, std::min(2, count - killed)) << "after " << killed << " deaths";
    EXPECT_EQ(plane.TotalCreatCount, std::min(count, 2 + killed));
    ASSERT_NE(next, nullptr);
    next->Hit(100000, 1, false);
  }
  StepSeconds(1.2);
  EXPECT_EQ(plane.DieCount, count);
  EXPECT_FALSE(plane.isFuDong);
  EXPECT_FALSE(Taken(plane.TargetPos1));
  EXPECT_FALSE(Taken(plane.TargetPos2));
  StepSeconds(3 + 8 + 0.2);
  EXPECT_FALSE(plane.entity()->shownSelf()) << "out of the way and switched off";
}

TEST_F(Aircraft, AScenesFlightLegsComeFromItsRow) {
  struct Case {
    const char* scene;
    float finalX, finalY, delay;
  } cases[] = {{"Level3", -20.69f, 0.78f, 0}, {"Level4", -20.69f, 0.78f, 0}, {"Level5", -14.8f, 0, 2},
               {"2", -16.9f, 1, 2}, {"korvel", -16.9f, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const EnemyPlane::Legs legs = EnemyPlane::LegsOf(c.scene);
    EXPECT_FLOAT_EQ(legs.finalAngles.x, c.finalX);
    EXPECT_FLOAT_EQ(legs.finalAngles.y, c.finalY);
    EXPECT_FLOAT_EQ(legs.finalDelay, c.delay);
  }
  EXPECT_FALSE(EnemyPlane::LegsOf("korvel").named);
}
