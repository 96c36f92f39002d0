// Knife bandits and grenadiers on a prepared "Level1" whose own wave is held back: the
// knife point, the stab on arrival and every 3 s, the taunt, the freed point; the
// grenade's flight, its landing height by scene, its damage and the victory.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BattleSceneFixture.h"
#include "battle/PlayerDamageAnim.h"
#include "enemies/KniefEnemy.h"
#include "enemies/ShouLeiEnemy.h"
#include "enemies/parabola.h"
#include "framework/PointManager.h"

using qmtest::BattleSceneTest;

class KnifeGrenade : public BattleSceneTest {
 protected:
  // The scene alone: the level's wave stops and the bandits already out stand down.
  void StartQuiet(const std::string& scene = "Level1") {
    // The scene must be started first, since the director and its bandits come with it. The
    // routines stop before the bandits are hidden, so that the wave cannot send another one
    // afterwards.
    Start(Record(1), scene);
    Director().StopAllRoutines();
    for (EnemyBase* b : Bandits()) b->entity()->SetShown(false);
  }
  // Creates the bandit through the director, gives it one frame, then returns the first one of
  // that class still alive, or null if there is none. Callers have to check for null.
  template <class Kind>
  Kind* Spawn(const char* kind) {
    Director().CreatEnemy(kind, 0);
    Step();
    for (Kind* k : qm::FindAll<Kind>())
      if (!k->IsDie) return k;
    return nullptr;
  }
  float Hp() { return GameManager::Instance->PlayerHp(); }
  float FlashAlpha() { return Hud().DamagePanel->Get<PlayerDamageAnim>()->damage_Image->color.a; }
};

TEST_F(KnifeGrenade, AKnifeBanditStabsOnArrivalThenEveryThreeSecondsAndTauntsAtMostOnce) {
  StartQuiet();
  KniefEnemy* knife = Spawn<KniefEnemy>("KniefEnemy");
  ASSERT_NE(knife, nullptr);
  qm::Handle<KniefEnemy> alive(knife);
  // The frame limits count 60 frames to the second, so this waits at most 20 s and the assertion
  // below reports a bandit that never arrived.
  for (int frame = 0; frame < 60 * 20 && knife->state != EnemyBase::EnemyState::Attack; ++frame) Step();
  ASSERT_EQ(knife->state, EnemyBase::EnemyState::Attack);
  EXPECT_FLOAT_EQ(Hp(), 297) << "3 at once on arrival";
  EXPECT_FLOAT_EQ(FlashAlpha(), 0) << "the arrival's stab does not flash";
  PointManager* point = knife->KniefPointArray[static_cast<size_t>(knife->index)]->Get<PointManager>();
  EXPECT_FALSE(point->IsEmptyPoint);
  // Eight stab periods, frame by frame: each ends in a stab of 3 with the flash, or once
  // at most in a harmless taunt.
  int stabs = 0;
  // Eight periods of 3 s take 1440 frames. The 16 frames on top absorb rounding at the period ends
  // and are far too few for a ninth stab.
  for (int frame = 0; frame < 8 * 182; ++frame) {  // a little over 24 s
    const float before = Hp();
    Step();
    // Hit points are compared across a single step, so the flash is read in the very frame of the
    // stab, before it can fade.
    if (Hp() == before) continue;
    ++stabs;
    EXPECT_FLOAT_EQ(before - Hp(), 3);
    EXPECT_GT(FlashAlpha(), 0.6f);
  }
  // A period that cost nothing counts as a taunt: seven stabs leave one, and then the bandit's
  // flag must be set; eight leave none, and it must be clear.
  const int taunts = 8 - stabs;
  EXPECT_LE(taunts, 1);
  EXPECT_TRUE(knife->isHaveTiaoXin == (taunts == 1));
  // Dead, it frees its point and arms the director's refill.
  knife->Hit(10000, 1, false);
  Step();
  EXPECT_TRUE(point->IsEmptyPoint);
  EXPECT_TRUE(Director().isDie || Director().DieEnemyCount == 1);
}

TEST_F(KnifeGrenade, AKnifeBanditWithoutAFreePointWaitsForOneAndWithoutPointsFightsWithARifle) {
  StartQuiet();
  // The points are taken before the bandit is created, so its search finds nothing from its first
  // frame on.
  for (auto& p : Director().KniefPointArray) p->Get<PointManager>()->IsEmptyPoint = false;
  KniefEnemy* knife = Spawn<KniefEnemy>("KniefEnemy");
  ASSERT_NE(knife, nullptr);
  StepSeconds(2);
  EXPECT_NE(knife->state, EnemyBase::EnemyState::Move) << "every point is taken";
  // Only this point is free, so the index must come out as 1 wherever the search happens to stand.
  Director().KniefPointArray[1]->Get<PointManager>()->IsEmptyPoint = true;
  Step(4);  // the search goes round the points, one a frame
  EXPECT_EQ(knife->state, EnemyBase::EnemyState::Move);
  EXPECT_EQ(knife->index, 1);

  Director().KniefPointArray.clear();
  // The first knife bandit is still in the scene, so the count is compared with the one before and
  // not with zero.
  const size_t before = qm::FindAll<KniefEnemy>().size();
  Director().CreatEnemy("KniefEnemy", 1);
  Step();
  EXPECT_EQ(qm::FindAll<KniefEnemy>().size(), before) << "no knife bandit without knife points";
}

TEST_F(KnifeGrenade, AGrenadierThrowsFromItsCoverAndTheGrenadeCostsTenToTwenty) {
  StartQuiet();
  ShouLeiEnemy* thrower = Spawn<ShouLeiEnemy>("ShouLeiEnemy");
  ASSERT_NE(thrower, nullptr);
  qm::Transform* grenades = Director().ShouLeiParent->transform();
  int frame = 0;
  // A thrown grenade shows up as a child of the director's grenade parent, which is empty until
  // then.
  for (; frame < 60 * 25 && grenades->childCount() == 0; ++frame) Step();
  ASSERT_GT(grenades->childCount(), 0) << "no grenade thrown";
  EXPECT_EQ(thrower->state, EnemyBase::EnemyState::Attack);
  auto* flight = grenades->GetChild(0)->entity()->Get<parabola>();
  ASSERT_NE(flight, nullptr);
  const float before = Hp();
  // Stops at the first loss of hit points. If nothing lands within 10 s the damage stays 0 and
  // fails the lower limit.
  for (frame = 0; frame < 60 * 10 && Hp() == before; ++frame) Step();
  const float damage = before - Hp();
  EXPECT_GE(damage, 10);
  EXPECT_LE(damage, 20);
  EXPECT_GT(FlashAlpha(), 0.6f);
}

TEST_F(KnifeGrenade, TheGrenadeLandsAtTheScenesHeightAndAfterAVictoryFallsOnHarmlessly) {
  struct Case {
    const char* scene;
    float height;
    bool victory;
  } cases[] = {{"Level5", 2, false}, {"Level8", -6, false}, {"korvel", -1, false}, {"Level1", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    StartQuiet(c.scene);
    // Set after the scene has started and before the grenade exists, so the whole flight runs
    // under the case's outcome.
    GameManager::Instance->IsVictory = c.victory;
    qm::Entity* grenade = qm::CloneTemplate(qm::Assets::LoadTemplate("Prefabs/手雷"));
    grenade->transform()->SetPosition({0, 4, 20});
    auto* flight = grenade->Add<parabola>();
    // The handle turns false once the entity is destroyed, which a raw pointer could not show.
    qm::Handle<qm::Entity> alive(grenade);
    const float before = Hp();
    // A normal flight gets up to 8 s to cost hit points. After a victory no loss is expected to
    // end the loop, so it stops after 2 s, with the grenade still in the air.
    for (int frame = 0; frame < 60 * 8 && Hp() == before && (!c.victory || frame < 60 * 2); ++frame) Step();
    if (c.victory) {
      EXPECT_FLOAT_EQ(Hp(), before);
      EXPECT_TRUE(flight->isStart) << "still falling";
      continue;
    }
    ASSERT_LT(Hp(), before);
    EXPECT_FALSE(flight->isStart);
    const float y = grenade->transform()->position().y;
    // The height is checked once a frame, so the grenade may stop a little below it: for Level5
    // anywhere above 1.5 and up to 2 passes.
    EXPECT_LE(y, c.height);
    EXPECT_GT(y, c.height - 0.5f);
    StepSeconds(0.3);
    EXPECT_FALSE(alive) << "the blast removes the grenade";
  }
}

// The distance is the root of 1 + 9 + 289, about 17.3, so at 10 units a second the flight takes
// about 1.73 s. The end point is worked out here from start, velocity and gravity, independently
// of the flight code.
TEST(GrenadeFlight, TheStartVelocityReachesTheMarkAfterTheFlightTime) {
  const qm::Vec3 a{1, 3, 20}, b{0, 0, 3};
  const float t = (b - a).magnitude() / 10;
  const qm::Vec3 v = parabola::StartVelocity(a, b, t, -10);
  const qm::Vec3 end = a + v * t + qm::Vec3(0, -10 * t * t / 2, 0);
  EXPECT_NEAR((end - b).magnitude(), 0, 1e-4f);
  EXPECT_EQ(parabola::StartVelocity(a, a, 0, -10).magnitude(), 0) << "no flight time, no division by zero";
}
