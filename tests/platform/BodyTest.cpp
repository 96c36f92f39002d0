#include <cmath>

#include "platform/Body.h"
#include "platform/Collisions.h"
#include "platform/Engine.h"
#include "platform/FixedSteps.h"
#include "support/EngineFixture.h"

namespace {

using qm::Vec3;

class BodyTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    qm::FixedSteps::Reset();
  }
  qm::Body* MakeProp(Vec3 at, float radius = 0.5f) {
    auto* go = qm::Entity::Create("prop");
    go->transform()->SetPosition(at);
    go->AddComponent<qm::SphereShape>()->radius = radius;
    auto* b = go->AddComponent<qm::Body>();
    b->useGravity = false;
    return b;
  }
  // Game time at 60 frames per second under a time scale.
  int RunFrames(int frames, float timeScale) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += qm::FixedSteps::Advance(timeScale / 60.0f);
    return steps;
  }
};

TEST_F(BodyTest, BlastPushFallsOffLinearlyWithDistance) {
  struct Case {
    float distance;
    float speed;  // force 100, radius 4, mass 2, pushed at once
  } cases[] = {{0.5f, 43.75f}, {1, 37.5f}, {2, 25}, {3.9f, 1.25f}, {4.1f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    qm::Body* b = MakeProp({c.distance, 0, 0});
    b->mass = 2;
    b->AddBlast(100, {}, 4, 0, qm::Body::Push::Impulse);
    EXPECT_NEAR(b->velocity.magnitude(), c.speed, 1e-3f);
    if (c.speed > 0) {
      EXPECT_NEAR(Vec3::Angle(b->velocity, {1, 0, 0}), 0, 1e-3f);  // straight away
    }
  }
  // An upward part tilts the push up; a continuous force arrives over one fixed step.
  qm::Body* lifted = MakeProp({2, 0, 0});
  lifted->AddBlast(100, {}, 4, 2);
  EXPECT_EQ(lifted->velocity, Vec3());
  EXPECT_EQ(qm::FixedSteps::Advance(qm::FixedSteps::kStep), 1);
  EXPECT_NEAR(lifted->velocity.magnitude(), 50 * qm::FixedSteps::kStep, 1e-4f);
  EXPECT_NEAR(Vec3::Angle(lifted->velocity, {1, 1, 0}), 0, 1e-2f);
}

TEST_F(BodyTest, PropFallsRestsOnTheGroundAndSleeps) {
  auto* ground = qm::Entity::Create("ground");
  ground->AddComponent<qm::GroundShape>();
  qm::Body* b = MakeProp({0, 3, 0}, 0.5f);
  b->useGravity = true;
  b->damping = 0.1f;
  RunFrames(30, 1);
  EXPECT_LT(b->velocity.y, -3);  // still falling after half a second
  EXPECT_FALSE(b->grounded());
  RunFrames(240, 1);
  EXPECT_TRUE(b->grounded());
  EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.02f);  // resting on its surface
  EXPECT_TRUE(b->sleeping());
  // A push wakes it.
  b->AddForce({0, 500, 0}, qm::Body::Push::Impulse);
  EXPECT_FALSE(b->sleeping());
  RunFrames(3, 1);
  EXPECT_GT(b->transform()->position().y, 1);
}

class CountingStepper : public qm::FixedStepScript {
 public:
  std::vector<int>* log = nullptr;
  int id = 0;
  void OnFixedStep(float step) override {
    EXPECT_EQ(step, qm::FixedSteps::kStep);
    log->push_back(id);
  }
};

TEST_F(BodyTest, FixedStepsFollowGameTime) {
  std::vector<int> log;
  for (int id : {1, 2, 3}) {
    auto* s = qm::Entity::Create("stepper")->AddComponent<CountingStepper>();
    s->log = &log;
    s->id = id;
  }
  qm::Entity::Find("stepper")->GetComponent<CountingStepper>()->SetEnabled(false);
  EXPECT_EQ(RunFrames(60, 0), 0);  // paused: no steps
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(RunFrames(60, 1), 50);  // one second
  EXPECT_EQ(RunFrames(60, 0.5f), 25);  // half a second of game time
  ASSERT_EQ(log.size(), 150u);
  EXPECT_EQ((std::vector<int>(log.begin(), log.begin() + 4)), (std::vector<int>{2, 3, 2, 3}));
}

}  // namespace
