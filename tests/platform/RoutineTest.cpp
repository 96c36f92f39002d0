/*
 * Checks the life of coroutine routines and named delayed calls: starting, stopping by name,
 * waiting in game or real time, and releasing what they hold. Tests advance time themselves
 * through Step and StepSeconds, so the tick counts are exact. The scripts supply routines that
 * keep waiting, which leaves their end to a stop, a deactivation or a destruction.
 */
#include <memory>

#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

class Ticker : public qm::Script {
 public:
  int ticks = 0;
  int starts = 0;
  int realTicks = 0;
  qm::Routine Tick(double period) {
    // Counted before the first wait, so it shows that the body has begun even when no time has
    // passed.
    ++starts;
    for (;;) {
      co_await qm::WaitSeconds(period);
      ++ticks;
    }
  }
  qm::Routine RealTick(double period) {
    for (;;) {
      co_await qm::WaitRealSeconds(period);
      ++realTicks;
    }
  }
};

using RoutineTest = qmtest::EngineTest;

TEST_F(RoutineTest, NamedRoutineRestartedAfterStopRunsOnce) {
  auto* t = qm::Entity::Create("t")->Add<Ticker>();
  Step();
  t->StartRoutine("Tick", t->Tick(1.0));
  t->StopRoutine("Tick");
  t->StartRoutine("Tick", t->Tick(1.0));
  // No frame has passed since the two starts, so both bodies must already have run up to their
  // first wait.
  EXPECT_EQ(t->starts, 2);
  EXPECT_TRUE(t->IsRoutineRunning("Tick"));
  StepSeconds(3.0);
  EXPECT_EQ(t->ticks, 3);  // one instance ticking once per second, not two
  t->StopRoutine("Tick");
  EXPECT_FALSE(t->IsRoutineRunning("Tick"));
  StepSeconds(2.0);
  EXPECT_EQ(t->ticks, 3);
}

TEST_F(RoutineTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  auto* t = qm::Entity::Create("t")->Add<Ticker>();
  Step();
  t->StartRoutine("Tick", t->Tick(0.5));
  t->StartRoutine("RealTick", t->RealTick(0.5));
  qm::Time::SetScale(0);
  StepSeconds(2.0);
  EXPECT_EQ(t->ticks, 0);
  EXPECT_EQ(t->realTicks, 4);
  // The missed time is not made up: one second at a period of 0.5 gives two ticks, not six.
  qm::Time::SetScale(1);
  StepSeconds(1.0);
  EXPECT_EQ(t->ticks, 2);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectsDeactivationAndDestruction) {
  auto* go = qm::Entity::Create("t");
  auto* t = go->Add<Ticker>();
  Step();
  t->StartRoutine("Tick", t->Tick(0.1));
  // Hiding ends the routine at once instead of pausing it, so it has to be started again to have
  // one running when the object is destroyed.
  go->SetShown(false);
  EXPECT_FALSE(t->IsRoutineRunning("Tick"));
  go->SetShown(true);
  t->StartRoutine("Tick", t->Tick(0.1));
  qm::Destroy(go);
  Step(30);  // the frame of a destroyed routine is released, not resumed
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, CallLaterAndCallRepeatingByName) {
  auto* t = qm::Entity::Create("t")->Add<Ticker>();
  Step();
  int once = 0, rep = 0;
  t->CallLater("once", [&] { ++once; }, 1.0f);
  // Calls fall at 0.5, 1.0, 1.5 and 2.0 seconds, which makes four in the first two seconds.
  t->CallRepeating("rep", [&] { ++rep; }, 0.5f, 0.5f);
  StepSeconds(2.0);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rep, 4);
  t->CancelCall("rep");
  EXPECT_FALSE(t->IsCallPending("rep"));
  StepSeconds(1.0);
  EXPECT_EQ(rep, 4);
}

class Holder : public qm::Script {
 public:
  // The pointer is taken by value so that the coroutine frame owns a copy while it is suspended.
  // The test leaves the number at 1, so the wait for 2 lasts until the routine is ended from
  // outside.
  qm::Routine Hold(std::shared_ptr<int> p) {
    auto ready = [p] { return *p == 2; };
    co_await qm::WaitUntil(ready);
  }
};

TEST_F(RoutineTest, AStoppedOrDestroyedRoutineReleasesWhatItHoldsOnce) {
  auto shared = std::make_shared<int>(1);
  auto* h = qm::Entity::Create("h")->Add<Holder>();
  h->StartRoutine("Hold", h->Hold(shared));
  h->StartRoutine("Hold2", h->Hold(shared));
  Step();
  EXPECT_EQ(shared.use_count(), 7);  // ours; per routine its parameter, its lambda and the wait
  h->StopRoutine("Hold");
  Step();
  // The stopped routine gives back its three references, 7 - 3 = 4, and the destroyed one the
  // other three, leaving ours.
  EXPECT_EQ(shared.use_count(), 4);
  qm::Destroy(h->entity());
  Step();
  EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  auto* t = qm::Entity::Create("t")->Add<Ticker>();
  Step();
  bool flag = false;
  int stage = 0;
  // The coroutine reaches its captures through this lambda object after the call has returned, so
  // the lambda must stay alive until the routine ends. A temporary lambda called in place would
  // leave them dangling.
  auto body = [&]() -> qm::Routine {
    co_await qm::WaitUntil([&] { return flag; });
    stage = 1;
    co_await qm::WaitFrameEnd();
    stage = 2;
  };
  t->StartRoutine(body());
  Step(3);
  EXPECT_EQ(stage, 0);
  flag = true;
  Step();
  EXPECT_EQ(stage, 2);  // the end-of-frame wait resumes in the same frame
}

}  // namespace
