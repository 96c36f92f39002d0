/*
 * Checks the easing curves and the tweens that use them: duration, looping, delay, time scale and
 * early stops. The curves are tested as plain functions, the tweens through the engine fixture. A
 * frame is a sixtieth of a second, so the frame counts follow directly from the durations. Tweens
 * are set up by chained calls before the first Step moves them.
 */
#include <cmath>

#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Runs from 0 to InOutBounce, so an ease placed after that value in the enum would not be
  // covered.
  for (int i = 0; i <= static_cast<int>(qm::Ease::InOutBounce); ++i) {
    auto e = static_cast<qm::Ease>(i);
    EXPECT_NEAR(qm::EaseValue(e, 0.0f), 0.0f, 1e-5f) << "ease " << i;
    EXPECT_NEAR(qm::EaseValue(e, 1.0f), 1.0f, 1e-5f) << "ease " << i;
  }
  // The back eases overshoot: below 0 near the start, above 1 near the end.
  EXPECT_LT(qm::EaseValue(qm::Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(qm::EaseValue(qm::Ease::OutBack, 0.8f), 1.0f);
  EXPECT_NEAR(qm::EaseValue(qm::Ease::Linear, 0.25f), 0.25f, 1e-6f);
}

class TweenTest : public qmtest::EngineTest {
 protected:
  qm::Transform* Obj() {
    auto* go = qm::Entity::Create("t");
    return go->transform();
  }
};

TEST_F(TweenTest, ScaleReachesItsEndAfterItsDurationAndCompletesOnce) {
  qm::Transform* t = Obj();
  int done = 0;
  qm::TweenScale(t, 2.0f, 0.5f).Easing(qm::Ease::OutBack).WhenDone([&] { ++done; });
  Step(29);  // half a second is thirty frames
  EXPECT_NE(t->localScale().x, 2.0f);
  EXPECT_EQ(done, 0);
  Step(1);
  // The last frame has to land on the end value itself, although this ease overshoots it on the
  // way.
  EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
  EXPECT_EQ(done, 1);
  Step(10);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTweensButNotRealTimeOnes) {
  qm::Transform* a = Obj();
  qm::Transform* b = Obj();
  qm::TweenLocalMoveX(a, 100, 1).Easing(qm::Ease::Linear);
  qm::TweenLocalMoveX(b, 100, 1).Easing(qm::Ease::Linear).SetRealTime(true);
  qm::Time::SetScale(0);
  // One frame more than the tween's second. The tween on real time has then arrived, while the
  // other has not left 0.
  Step(61);
  EXPECT_FLOAT_EQ(a->localPosition().x, 0);
  EXPECT_FLOAT_EQ(b->localPosition().x, 100);
}

TEST_F(TweenTest, BackAndForthLoopsComeBackAndDelayHoldsTheStart) {
  qm::Transform* t = Obj();
  // The count covers single passes, so 2 means once out and once back. Each takes 0.3 seconds, or
  // 18 frames: from 1 to 1.2, then to 1 again.
  qm::TweenScale(t, 1.2f, 0.3f).Repeat(2, qm::RepeatMode::BackAndForth).Easing(qm::Ease::Linear);
  Step(18);
  EXPECT_NEAR(t->localScale().x, 1.2f, 1e-4f);
  Step(18);
  EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);

  qm::Transform* d = Obj();
  qm::TweenLocalMoveY(d, 50, 0.5f).StartAfter(1.0f).Easing(qm::Ease::Linear);
  d->SetLocalPosition({0, 10, 0});  // the start value is read when the delay is over
  // Sixty frames use up the delay, and the position set meanwhile still stands. The next thirty
  // are the half-second move.
  Step(60);
  EXPECT_NEAR(d->localPosition().y, 10, 1e-4f);
  Step(30);
  EXPECT_NEAR(d->localPosition().y, 50, 1e-4f);
}

TEST_F(TweenTest, StopByTargetAndWithTheTarget) {
  qm::Transform* t = Obj();
  bool completed = false;
  qm::Tween tw = qm::TweenScale(t, 3.0f, 1.0f).WhenDone([&] { completed = true; });
  EXPECT_TRUE(tw.IsAlive());
  // Passing true completes the tween within the call: the scale jumps to 3 and the callback runs
  // without a frame. The result is the number of tweens stopped.
  EXPECT_EQ(qm::StopTweens(t, true), 1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(t->localScale().x, 3.0f);
  EXPECT_FALSE(tw.IsAlive());

  auto* img = qm::Entity::CreateUI("img")->Add<qm::Image>();
  qm::Tween fade = qm::TweenFade(img, 0.0f, 1.0f);
  qm::Destroy(img->entity());
  Step(2);
  EXPECT_FALSE(fade.IsAlive());  // gone with its target, no access to freed memory
}

}  // namespace
