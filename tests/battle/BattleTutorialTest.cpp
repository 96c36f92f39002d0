// The first battle, "Level0", played through the driver: three targets one after another,
// the finger hint that gives way to the player's touch, the victory at the third kill and
// one result screen 2 s later.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleSceneFixture.h"
#include "battle/TutorialPanelForZhanDou.h"
#include "framework/PanelManager.h"

using qmtest::BattleSceneTest;

// The tests play "Level0" by shooting the targets in order and follow the overlay's TargetIndex,
// the hint flags and the panel stack. A kill advances the index at once, while the next target
// appears only after a delay, so a test must wait before it shoots again. The third kill sets the
// victory and later brings the result screen.
class BattleTutorial : public BattleSceneTest {
 protected:
  TutorialPanelForZhanDou& Tutorial() {
    return *qm::Ensure(TutorialPanelForZhanDou::GetInstance(), "no battle tutorial");
  }
  // Numbers other than 1 and 2 give the third target.
  qm::Entity* Target(int i) {
    TutorialPanelForZhanDou& t = Tutorial();
    return qm::Ensure((i == 1 ? t.Target1 : i == 2 ? t.Target2 : t.Target3).get());
  }
  EnemyBase* BanditOf(int i) { return Target(i)->GetInTree<EnemyBase>(true); }

  // Counts how often the one result panel is on the stack, so a repeated push shows up as 2.
  // Before the panel exists the result is 0.
  int ResultEntries() {
    PanelManager* panels = PanelManager::Instance();
    PanelBase* result = panels->GetUI(ComPanelType::SettleMentPanel);
    return static_cast<int>(std::count_if(panels->panelBases.begin(), panels->panelBases.end(),
                                          [result](const auto& h) { return result && h.get() == result; }));
  }
  // This name hides the fixture's ShootDown, hence the qualified call. A failed assertion here
  // leaves only this helper, and the test goes on.
  void ShootDown(int i) {
    ASSERT_TRUE(Target(i)->shownSelf()) << "target " << i;
    ASSERT_TRUE(BattleSceneTest::ShootDown(BanditOf(i))) << "target " << i << " survived ten seconds of fire";
  }
};

TEST_F(BattleTutorial, TargetsComeOneAfterAnotherAndTheThirdKillWins) {
  Start(NewPlayer(), "Level0");
  EXPECT_TRUE(Target(1)->shownSelf());
  EXPECT_FALSE(Target(2)->shownSelf());
  EXPECT_FALSE(Target(3)->shownSelf());
  EXPECT_EQ(Tutorial().TargetIndex, 1);

  for (int i = 1; i <= 2; ++i) {
    ShootDown(i);
    EXPECT_EQ(Tutorial().TargetIndex, i + 1);
    // The two waits enclose the delay of 0.8 s: at 0.7 s the next target is still hidden, at 0.85
    // s it is shown.
    StepSeconds(0.7);
    EXPECT_FALSE(Target(i + 1)->shownSelf()) << "target " << i + 1 << " before 0.8 s";
    StepSeconds(0.15);
    EXPECT_TRUE(Target(i + 1)->shownSelf()) << "target " << i + 1 << " after 0.8 s";
  }

  ShootDown(3);
  EXPECT_TRUE(GameManager::Instance->IsVictory);
  EXPECT_EQ(SaveDataCom::Instance().XinShouLevel, 1) << "at once, before the result screen";
  EXPECT_EQ(Tutorial().TargetIndex, 4);
}

TEST_F(BattleTutorial, TheResultScreenComesOnce2SecondsAfterTheThirdKill) {
  Start(NewPlayer(), "Level0");
  for (int i = 1; i <= 3; ++i) {
    ShootDown(i);
    // 0.9 s outlasts the delay before the next target. Nothing is added after the third kill, so
    // the 1.9 s below counts from that kill.
    StepSeconds(i < 3 ? 0.9 : 0);
  }
  StepSeconds(1.9);
  EXPECT_EQ(ResultEntries(), 0) << "the result waits 2 s";
  StepSeconds(0.2);
  EXPECT_EQ(ResultEntries(), 1);
  // Taken once the first screen is up, so a second payment within the next second would change it.
  const int diamonds = GameManager::Instance->DiamondCount;
  StepSeconds(1);
  EXPECT_EQ(ResultEntries(), 1) << "the director's own request pushes no second screen";
  EXPECT_EQ(GameManager::Instance->DiamondCount, diamonds) << "and pays nothing twice";
  EXPECT_EQ(SaveDataCom::Instance().NowLevel, 1);
}

TEST_F(BattleTutorial, TheFingerHintGivesWayToATouchAndEndsForGoodAfterTheThirdKill) {
  Start(NewPlayer(), "Level0");
  StepSeconds(0.5);
  TutorialPanelForZhanDou& t = Tutorial();
  qm::Entity* finger = t.Finger1.get();
  ASSERT_TRUE(finger->shownInTree());
  // The flag that is set depends on how far the cycle has come, so any of the four will do.
  EXPECT_TRUE(t.move || t.move1 || t.move2 || t.movequan) << "a hint cycle runs while nobody touches";

  HoldFor(5);
  EXPECT_FALSE(finger->shownSelf()) << "hidden while touching";
  EXPECT_FALSE(t.move || t.move1 || t.move2 || t.movequan);
  // A touch can interrupt the cycle anywhere, so position and scale must return to their starting
  // values for the next cycle to begin correctly.
  EXPECT_EQ(finger->transform()->localPosition(), t.Finger1Pos);
  EXPECT_FLOAT_EQ(finger->transform()->localScale().x, 0.6f);
  Release();
  Step(2);
  EXPECT_TRUE(finger->shownSelf());
  EXPECT_TRUE(t.move) << "a new cycle from its first step";

  for (int i = 1; i <= 3; ++i) {
    ShootDown(i);
    StepSeconds(0.9);
  }
  // ShootDown has lifted the finger, which would normally bring the hint back. The wait also runs
  // past the arrival of the result screen.
  StepSeconds(3);
  EXPECT_FALSE(finger->shownSelf()) << "no hint after the last kill";
  EXPECT_FALSE(t.move || t.move1 || t.move2 || t.movequan);
}

TEST_F(BattleTutorial, APlayerPastTheTutorialSeesNoOverlayAndOnlyTheFirstTarget) {
  SaveDataCom r = NewPlayer();
  r.XinShouLevel = 1;
  Start(r, "Level0");
  EXPECT_FALSE(Tutorial().entity()->shownSelf());
  EXPECT_TRUE(Target(1)->shownSelf());
  ShootDown(1);
  // Two seconds is well beyond the 0.8 s after which the running tutorial would show the second
  // target.
  StepSeconds(2);
  EXPECT_FALSE(Target(2)->shownSelf()) << "the hidden overlay runs no kill check";
}

// The goal is the screen point measured from the centre, with each half rounded down to a whole
// pixel. For a width of 1081 the half is 540, so 700 gives 160 and not 159.5; for a height of 1921
// it is 960, so 1100 gives 140.
TEST(SwipeGoal, UsesWholePixelScreenHalves) {
  struct Case {
    qm::Vec2 screen;
    int width, height;
    qm::Vec2 goal;
  };
  for (const Case& c : {Case{{700, 1100}, 1081, 1921, {160, 140}}, Case{{540, 960}, 1080, 1920, {0, 0}},
                        Case{{0, 0}, 1080, 1920, {-540, -960}}}) {
    const qm::Vec2 g = TutorialPanelForZhanDou::SwipeGoal(c.screen, c.width, c.height);
    EXPECT_EQ(g.x, c.goal.x) << c.width;
    EXPECT_EQ(g.y, c.goal.y) << c.height;
  }
}
