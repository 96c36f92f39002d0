// The swipe tutorial's own scene, loaded through the driver: the view turns with the
// slide until the start button, the dummy goes once when it is killed and comes back a
// second later, and the start button begins play with the director.
#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "battle/TutorialForLevel2.h"

using qmtest::BattleSceneTest;

class SwipeTutorial : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    WriteSave(Record(1));
    Drive("load TutorialForLevel2");
    Step(2);
  }
  TutorialForLevel2& Tutorial() { return *qm::Ensure(TutorialForLevel2::GetInstance(), "no swipe tutorial"); }
  int Dummies() {
    int n = 0;
    for (qm::Transform* c : Tutorial().GuaiParent->children())
      if (!c->entity()->destroyPending()) ++n;
    return n;
  }
  float Yaw() { return Tutorial().Player->localEulerAngles().y; }
};

TEST_F(SwipeTutorial, EachSlideTurnsTheViewUntilTheResetTurnsItBack) {
  EXPECT_EQ(Drive("scene").find("TutorialForLevel2") != std::string::npos, true);
  EXPECT_EQ(Dummies(), 1);
  EXPECT_NEAR(Yaw(), 0, 0.01);
  StepSeconds(1.0 + 3.0 + 0.1);  // press and ring, then the 3 s turn
  EXPECT_NEAR(Yaw(), 20, 0.5);
  Tutorial().RecoverAll();
  EXPECT_NEAR(Yaw(), 0, 0.01);
  EXPECT_EQ(Dummies(), 1) << "a reset before play keeps the one dummy";
}

TEST_F(SwipeTutorial, AKilledDummyIsRemovedOnceAndAResetBringsANewOneASecondLater) {
  Step(2);  // the dummy has started
  qm::Entity* first = Tutorial().Guai.get();
  ASSERT_NE(first, nullptr);
  first->GetInTree<EnemyBase>(true)->hp = 0;
  Step(2);
  EXPECT_EQ(Dummies(), 0);
  StepSeconds(0.9);
  EXPECT_EQ(Dummies(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(Dummies(), 1);
  qm::Entity* second = Tutorial().Guai.get();
  StepSeconds(2);
  EXPECT_EQ(Tutorial().Guai.get(), second) << "the living dummy stays; no reset every frame";
}

TEST_F(SwipeTutorial, TheStartButtonBeginsPlayWithoutTurningOrDummies) {
  EXPECT_FALSE(Tutorial().Guai1->shownSelf());
  Drive("tap Canvas/TutorialForLevel2/StartBtn");
  Step(2);
  EXPECT_TRUE(Tutorial().isStart);
  EXPECT_TRUE(Tutorial().Guai1->shownSelf()) << "the first group comes";
  EXPECT_EQ(Dummies(), 0);
  StepSeconds(5);
  EXPECT_NEAR(Yaw(), 0, 0.01) << "the slide no longer turns the view";
  EXPECT_EQ(Dummies(), 0);
}

TEST_F(SwipeTutorial, TheArrowFillsFromEmptyAgainAfterEachFullFill) {
  qm::Image* arrow = Tutorial().JianTou.get();
  StepSeconds(1.0 + 0.05);  // the slide step starts the fill
  EXPECT_TRUE(Tutorial().JianTouChange);
  StepSeconds(1.0);
  EXPECT_GT(arrow->fillAmount, 0.5f);
  StepSeconds(0.6);
  EXPECT_FALSE(Tutorial().JianTouChange);
  EXPECT_EQ(arrow->fillAmount, 0);
}
