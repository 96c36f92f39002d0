// The battle HUD on "Level1": hit points and the defeat, the touch panel, the pause during
// the victory countdown, the crosshair's kick, settle and relax by gun, the kill streak, and
// the operations a scene may bind (return, skill, enemy progress, boost panels).
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSceneFixture.h"
#include "battle/CrosshairStyle.h"
#include "battle/popups/PausePanel.h"
#include "framework/PanelManager.h"

using qmtest::BattleSceneTest;

// The tests here load "Level1" from a prepared save, then call the HUD or the player directly or
// send touches and taps through the driver. They read back widgets, flags, the panel stack or the
// written save file. Timed effects are sampled shortly before and after their expected end, so the
// waits are tied to the durations under test. The crosshair tests follow a single bar through
// LeftBar and must call CrosshairOnly after Start, because it changes objects of the loaded scene.
class BattleHud : public BattleSceneTest {
 protected:
  // The bar is found by its place among NoAimer's children, so reordering them breaks the
  // crosshair tests. It rests at x = -40 and is kicked out to -98, so a smaller x means a wider
  // crosshair.
  qm::Vec3 LeftBar() { return Hud().NoAimer->transform()->GetChild(3)->localPosition(); }
  // The crosshair alone: the weapon controller, which relaxes it every frame without a
  // finger, is switched off.
  void CrosshairOnly() {
    Player().SetEnabled(false);
    Hud().AimIsTaiQi = false;
    Hud().NoAimer->SetShown(true);
  }
};

TEST_F(BattleHud, TheHitThatEmptiesTheHitPointsAsksForTheResultScreenOnce) {
  Start(Record(1));
  GameManager& gm = *GameManager::Instance;
  gm.SetPlayerHp(150);
  // Half a bar at 150 points means that a full bar stands for 300.
  EXPECT_FLOAT_EQ(Hud().PlayerBlood->fillAmount, 0.5f);
  EXPECT_EQ(Query("get PlayerBloodText")["text"], "150");
  gm.SetPlayerHp(1.5f);
  EXPECT_EQ(Query("get PlayerBloodText")["text"], "1.5");
  gm.SetPlayerHp(10);
  // The hit of 25 exceeds the 10 points left, and the result must stop at 0 instead of -15.
  Hud().SetPlayerBlood(25);
  EXPECT_EQ(gm.PlayerHp(), 0);
  // This hit lands when the points are already 0. It must not push a second result screen, which
  // the stack size of 1 below confirms.
  Hud().SetPlayerBlood(6);
  EXPECT_EQ(gm.PlayerHp(), 0);
  const auto& stack = PanelManager::Instance()->panelBases;
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0]->entity()->name, "SettleMentPanel(Clone)");
}

TEST_F(BattleHud, LiftingOneOfTwoFingersKeepsTheTouch) {
  Start(Record(1, 1));
  Drive("touch 0 Began 500 900 1 Began 700 900");
  ASSERT_TRUE(Hud().touchOnScreen);
  Drive("touch 0 Ended 500 900 1 Stationary 700 900");
  EXPECT_TRUE(Hud().touchOnScreen);
  Drive("touch 1 Ended 700 900");
  EXPECT_FALSE(Hud().touchOnScreen);
}

TEST_F(BattleHud, LiftingOneOfTwoFingersEndsTheTouchWithASniperRifle) {
  // Gun 20 is a sniper rifle. The touches are the same as in the test above, so only the gun
  // explains the different outcome.
  Start(Record(1, 20));
  Drive("touch 0 Began 500 900 1 Began 700 900");
  ASSERT_TRUE(Hud().touchOnScreen);
  Drive("touch 0 Ended 500 900 1 Stationary 700 900");
  EXPECT_FALSE(Hud().touchOnScreen);
}

TEST_F(BattleHud, PauseDuringTheVictoryCountdownOpensNothing) {
  Start(Record(1));
  GameManager::Instance->IsVictory = true;
  // Both signs are required: the pause panel on top of the stack and time standing still.
  auto paused = [] {
    PanelBase* top = PanelManager::Instance()->GetPopPeek();
    return top && dynamic_cast<PausePanel*>(top) && qm::Time::Scale() == 0;
  };
  Drive("tap GamePause");
  EXPECT_FALSE(paused());
  GameManager::Instance->IsVictory = false;
  // The same tap now works, which proves that the first one failed because of IsVictory and not
  // because it missed the button.
  Drive("tap GamePause");
  EXPECT_TRUE(paused());
}

TEST_F(BattleHud, TheKickAndTheSettleFollowTheGun) {
  struct Case {
    int gun;
    float kick, settle;
  } cases[] = {{5, 0.05f, 0.4f}, {11, 0.01f, 1.0f}, {3, 0.01f, 0.4f}, {30, 0.05f, 1.0f}};
  Start(Record(1));
  CrosshairOnly();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gun);
    // The scene is not reloaded between cases, so the kick has to take the gun from the save at
    // the moment it is called.
    SaveDataCom::Instance().SelectGun = c.gun;
    const double start = qm::Time::Elapsed();
    Hud().SetAimerScale();
    // Out to the kick spread, then back over the settle time, ease OutQuint.
    float widest = 0;
    double kickedAt = -1;
    // Twelve frames are about 0.2 s, ample for the longest kick of 0.05 s. The loop stops at the
    // first frame within half a unit of -98.
    for (int frame = 0; frame < 12 && kickedAt < 0; ++frame) {
      Step();
      widest = std::min(widest, LeftBar().x);
      if (LeftBar().x <= -97.5f) kickedAt = qm::Time::Elapsed();
    }
    ASSERT_GE(kickedAt, 0);
    // A kick can only be noticed on a frame boundary, hence the tolerance of one frame.
    EXPECT_NEAR(kickedAt - start, c.kick, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(widest, -98, 0.5f);
    EXPECT_TRUE(Hud().AimIsShake);
    StepSeconds(0.2);
    // One frame is taken off because the settle may have begun before the kick was noticed. With a
    // settle of 0.4 s the share is about 0.95 and the bar is near -42.7; with 1.0 s it is about
    // 0.64 and the bar is near -61.1.
    const float share = qm::EaseValue(qm::Ease::OutQuint, std::min(1.0f, (0.2f - 1.0f / 60) / c.settle));
    EXPECT_NEAR(LeftBar().x, -98 + 58 * share, 3.0f);
    // Waiting a whole settle time more brings the bar back to rest, where the next gun's kick has
    // to start.
    StepSeconds(c.settle);
    EXPECT_NEAR(LeftBar().x, -40, 0.5f);
  }
}

TEST_F(BattleHud, OneRelaxBetweenTwoKicks) {
  Start(Record(1, 3));
  CrosshairOnly();
  Hud().SetAimerScale();
  StepSeconds(0.1);
  Hud().SetAimerColor(false, false);  // relax from wherever the bars are
  StepSeconds(0.5);
  EXPECT_NEAR(LeftBar().x, -40, 0.5f);
  EXPECT_FALSE(Hud().AimIsShake);
  // Moving the bar by hand makes a wrongly accepted relax visible, since it would pull the bar
  // back to -40.
  Hud().NoAimer->transform()->GetChild(3)->SetLocalPosition({-70, 0, 0});
  Hud().SetAimerColor(false, false);  // a second relax without a kick between: nothing
  StepSeconds(0.5);
  EXPECT_NEAR(LeftBar().x, -70, 0.5f);
  Hud().SetAimerScale();  // a kick allows the next relax
  StepSeconds(0.05);
  Hud().SetAimerColor(false, false);
  StepSeconds(0.5);
  EXPECT_NEAR(LeftBar().x, -40, 0.5f);
}

TEST_F(BattleHud, TheStreakCountsEveryKillAndEndsAfterThreeQuietSeconds) {
  Start(Record(1));
  Sniper& s = Player();
  ASSERT_EQ(s.TargetLianShaCount, 2);  // level 1's row
  s.ReportKill();
  // Both reports come before the next step, so a mere "killed this frame" flag would count them as
  // one.
  s.ReportKill();  // two kills in one frame
  Step();
  EXPECT_EQ(s.LianShaCount, 2);
  // The count of 2 has reached TargetLianShaCount, which earns this star.
  EXPECT_TRUE(GameManager::Instance->NumberThreeStar);
  // The next kill falls just inside the three seconds and extends the streak to 3. The later wait
  // of 3.1 s falls just outside, so the kill after it starts again at 1.
  StepSeconds(2.9);
  s.ReportKill();
  Step();
  EXPECT_EQ(s.LianShaCount, 3);
  StepSeconds(3.1);
  EXPECT_FALSE(s.LianShaStart);
  s.ReportKill();
  Step();
  EXPECT_EQ(s.LianShaCount, 1);
}

TEST_F(BattleHud, TheSkillButtonPlaysTheHudSoundAndTheReturnButtonAlsoQuitsWithTheSaveWritten) {
  SaveDataCom r = Record(1);
  // Record mutes the effects, so the sound has to be switched on before the save is loaded.
  r.MuteEffect = false;
  Start(r);
  UIManager& hud = Hud();
  const int source = hud.audiosource->objectId();
  // Counts the click clip on the HUD's own source over the whole log. The number is a running
  // total, so the second button is expected to bring it to 2.
  auto plays = [&] {
    int n = 0;
    for (const auto& a : backend.audioLog)
      n += a.kind == qm::HeadlessBackend::AudioRecord::Kind::Play && a.source == source &&
           a.clip == "ComResources/Audio/Click";
    return n;
  };
  hud.OnClickDaZhao();
  EXPECT_EQ(plays(), 1);
  Step();
  EXPECT_FALSE(engine->quitRequested());

  // The value is set in memory only, so finding it in the file later proves that quitting saved
  // it.
  SaveDataCom::Instance().DiamondNum = 777;
  hud.OnClickReturn();
  EXPECT_EQ(plays(), 2);
  Step();
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(Query("file")["DiamondNum"], 777) << "the quit handlers wrote the save";
}

TEST_F(BattleHud, EnemyProgressAddsUpToTheSlidersEnd) {
  Start(Record(1));
  qm::Slider* bar = qm::Ensure(Hud().EnemyProgress.get(), "no EnemyProgress");
  EXPECT_FALSE(bar->entity()->shownInTree()) << "nothing in the game fills it";
  Hud().SetEnemyProgress(0.25f);
  Hud().SetEnemyProgress(0.5f);
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  // The calls add up: 0.25 + 0.5 gave 0.75, and another 0.5 would make 1.25, which the slider
  // holds at 1.
  Hud().SetEnemyProgress(0.5f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(BattleHud, TheBoostPanelsHideTogetherAndGrowBackToFullSizeInAFifthOfASecond) {
  SaveDataCom r = Record(1);
  r.SignPetWolfDay = 4;  // the drone panel shows too
  Start(r);
  UIManager& hud = Hud();
  ASSERT_TRUE(hud.JiLiPanel->shownSelf());
  ASSERT_TRUE(hud.DefensePanel->shownSelf());
  hud.HideJiLiBtn();
  EXPECT_FALSE(hud.JiLiPanel->shownSelf());
  EXPECT_FALSE(hud.DefensePanel->shownSelf());

  // Each case pairs a panel with the member function that grows it, so one loop can check both.
  struct Case {
    qm::Handle<qm::Entity>* panel;
    void (UIManager::*grow)();
  } cases[] = {{&hud.JiLiPanel, &UIManager::JiLiPanelTween1}, {&hud.DefensePanel, &UIManager::DefensePanelTween1}};
  for (const Case& c : cases) {
    SCOPED_TRACE((*c.panel)->name);
    qm::Transform* t = (*c.panel)->transform();
    t->SetLocalScale({0.5f, 0.5f, 0.5f});
    (hud.*c.grow)();
    // Half of the 0.2 s has passed, so a linear growth from 0.5 to 1 stands at 0.75. The further
    // 0.12 s goes past the end, where the scale must be exactly 1.
    StepSeconds(0.1);
    EXPECT_NEAR(t->localScale().x, 0.75f, 0.02f) << "linear";
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(t->localScale().x, 1);
    EXPECT_FLOAT_EQ(t->localScale().y, 1);
  }
}
