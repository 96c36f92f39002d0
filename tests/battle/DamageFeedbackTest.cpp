// The damage flash, the off-screen arrows and the camera shake on a prepared "Level1".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleSceneFixture.h"
#include "battle/CameraShake.h"
#include "battle/PlayerDamageAnim.h"
#include "battle/TestArrow.h"

using qmtest::BattleSceneTest;

// The tests trigger a hit's flash, an off-screen bandit or a camera shake, then step frames and
// read the values that put it on the screen: the image's alpha, the arrow container's scale and
// the camera's angles. The fade and arrow tests measure just before and just after a time limit,
// so the number of steps between checks matters.
class DamageFeedback : public BattleSceneTest {
 protected:
  float Alpha(const qm::Handle<qm::Entity>& panel) {
    return panel->Get<PlayerDamageAnim>()->damage_Image->color.a;
  }
  qm::Transform& Container(const char* name) {
    return *qm::Ensure(qm::Entity::Find(std::string("Canvas/ArrowPool/") + name))->transform();
  }
  TestArrow& Arrow(const char* name) { return *Container(name).Find("Arrow")->entity()->Get<TestArrow>(); }
  // Arrows hide by the scale of their container, not by being switched off, so the arrow's own
  // script can still be read while it's hidden.
  bool Shown(const char* name) { return Container(name).localScale().x == 1; }
};

TEST_F(DamageFeedback, AHitDuringTheFadeShowsTheFlashAgainAndFadesForHalfASecond) {
  Start(Record(1));
  UIManager& hud = Hud();
  EXPECT_FLOAT_EQ(Alpha(hud.DamagePanel), 0);
  hud.FlashDamagePanels();
  for (const auto* panel : {&hud.DamagePanel, &hud.DamagePanel2}) EXPECT_FLOAT_EQ(Alpha(*panel), 0.8f);
  StepSeconds(0.2);
  const float midFade = Alpha(hud.DamagePanel);
  EXPECT_GT(midFade, 0);
  EXPECT_LT(midFade, 0.8f);
  hud.FlashDamagePanels();
  EXPECT_FLOAT_EQ(Alpha(hud.DamagePanel), 0.8f);
  // Now 0.6 s after the first hit but only 0.4 s after the second. A fade still running on the
  // first hit's time would have ended at 0.5 s.
  StepSeconds(0.4);
  EXPECT_GT(Alpha(hud.DamagePanel), 0) << "the second fade runs its own 0.5 s";
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(Alpha(hud.DamagePanel), 0);
  EXPECT_FLOAT_EQ(Alpha(hud.DamagePanel2), 0);
}

TEST_F(DamageFeedback, TheArrowShowsTheSideOfABanditOutOfViewAfterFourSecondsAndDropsTheDead) {
  Start(Record(1));
  // Looking far right: the bandits coming from the far end are out of view on the left.
  auto lookRight = [&] { Player().transform()->SetLocalEulerAngles({0, 80, 0}); };
  // 60 * 3.5 is 210 frames, 3.5 s at 60 frames a second. The 60 frames of the next loop bring it
  // to 4.5 s, past the four-second wait.
  for (int frame = 0; frame < 60 * 3.5; ++frame) {
    lookRight();
    Step();
    ASSERT_FALSE(Shown(TestArrow::kLeftContainer)) << "warming up, frame " << frame;
    ASSERT_FALSE(Shown("RightArrow"));
  }
  for (int frame = 0; frame < 60; ++frame) {
    lookRight();
    Step();
  }
  EXPECT_TRUE(Shown(TestArrow::kLeftContainer));
  EXPECT_FALSE(Shown("RightArrow"));
  TestArrow& left = Arrow(TestArrow::kLeftContainer);
  ASSERT_TRUE(left.target);
  EXPECT_EQ(left.target->isOutView, "left");
  // The last bandit listed (the battle's one order) that is out on the left.
  EnemyBase* last = nullptr;
  // There is no break, so a later match replaces an earlier one and the last living bandit on the
  // left remains.
  for (EnemyBase* b : EnemyBase::InScene())
    if (!b->IsDie && b->isOutView == "left") last = b;
  EXPECT_EQ(left.target.get(), last);
  // It points to the left: a positive turn about z from its rest (pointing up, 90).
  EXPECT_GT(left.u.z, 0);
  EXPECT_GT(left.direction, 0);
  EXPECT_LT(left.direction, 180);
  // The checks above keep direction between 0 and 180, so a direction of 80 must give an angle of
  // 170.
  EXPECT_NEAR(left.transform()->localEulerAngles().z, std::fmod(90 + left.direction, 360.0f), 0.01f);

  // Its bandit dies: the arrow drops it and hides in that frame, and takes the next one.
  left.target->Hit(100000, 1, false);
  lookRight();
  Step();
  EXPECT_FALSE(left.target);
  EXPECT_FALSE(Shown(TestArrow::kLeftContainer));
  // Dropping the dead target and taking a new one happen in different frames, so the arrow gets a
  // few more steps.
  for (int frame = 0; frame < 3; ++frame) {
    lookRight();
    Step();
  }
  ASSERT_TRUE(left.target);
  EXPECT_FALSE(left.target->IsDie);

  // The arrow has a living target at this point, so only the victory can hide it.
  GameManager::Instance->IsVictory = true;
  Step();
  EXPECT_FALSE(Shown(TestArrow::kLeftContainer));
  EXPECT_FALSE(Shown("RightArrow"));
}

TEST_F(DamageFeedback, ArrowPointingStraightAheadOrBehindGivesNoDirectionAndSidesTurnOppositeWays) {
  Start(Record(1));
  qm::Transform* view = qm::Entity::Create("View")->transform();
  TestArrow::Pointing p;
  // Only the part of the point across the view counts. Straight ahead and straight behind have
  // none, while {-5, 0, 1} gives 90, {5, 0, 1} gives -90 and {0, 5, 1}, straight up, gives 0.
  EXPECT_FALSE(TestArrow::PointingAt(*view, {0, 0, 5}, &p));
  EXPECT_FALSE(TestArrow::PointingAt(*view, {0, 0, -5}, &p));
  ASSERT_TRUE(TestArrow::PointingAt(*view, {-5, 0, 1}, &p));
  EXPECT_NEAR(p.degrees, 90, 1e-3f);
  ASSERT_TRUE(TestArrow::PointingAt(*view, {5, 0, 1}, &p));
  EXPECT_NEAR(p.degrees, -90, 1e-3f);
  ASSERT_TRUE(TestArrow::PointingAt(*view, {0, 5, 1}, &p));
  EXPECT_NEAR(p.degrees, 0, 1e-2f);
}

TEST_F(DamageFeedback, TheCameraShakeJoltsTheCameraAndSettlesWhereItWas) {
  Start(Record(1));
  qm::Transform* eye = Camera().transform();
  auto* shake = qm::Ensure(eye->entity()->Get<CameraShake>(), "no camera shake");
  // Adds the sizes of the three angles so that opposite turns don't cancel: (2, -2, 0) gives 4,
  // not 0.
  auto tilt = [eye] {
    const qm::Vec3 a = eye->localEulerAsSet();
    return std::fabs(a.x) + std::fabs(a.y) + std::fabs(a.z);
  };
  StepSeconds(1);
  EXPECT_FLOAT_EQ(tilt(), 0) << "no shake until a binding asks";
  shake->ShakeCamera();
  float most = 0;
  // Keeps the largest tilt of 24 frames, since a swinging camera may pass through its rest in any
  // single one.
  for (int frame = 0; frame < 24; ++frame) {
    Step();
    most = std::max(most, tilt());
  }
  EXPECT_GT(most, 1);
  StepSeconds(0.3);
  EXPECT_NEAR(tilt(), 0, 1e-4);
  EXPECT_EQ(shake->CamerShakeAnimator->stateName(), "Still");
}
