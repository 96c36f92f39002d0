#include <algorithm>
#include <cmath>
#include <string>

#include "platform/world/Body.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"
#include "platform/world/FixedSteps.h"
#include "support/EngineFixture.h"

namespace {

using qm::Vec3;

class BodyTest : public qmtest::EngineTest {
 protected:
  qm::Body* MakeProp(Vec3 at, float radius = 0.5f) {
    auto* go = qm::Entity::Create("prop");
    go->transform()->SetPosition(at);
    go->Add<qm::SphereShape>()->radius = radius;
    auto* b = go->Add<qm::Body>();
    b->useGravity = false;
    return b;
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
  ground->Add<qm::GroundShape>();
  qm::Body* b = MakeProp({0, 3, 0}, 0.5f);
  b->useGravity = true;
  b->damping = 0.1f;
  Step(30);
  EXPECT_LT(b->velocity.y, -3);  // still falling after half a second
  EXPECT_FALSE(b->grounded());
  Step(240);
  EXPECT_TRUE(b->grounded());
  EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.02f);  // resting on its surface
  EXPECT_TRUE(b->sleeping());
  // A push wakes it.
  b->AddForce({0, 500, 0}, qm::Body::Push::Impulse);
  EXPECT_FALSE(b->sleeping());
  Step(3);
  EXPECT_GT(b->transform()->position().y, 1);
}

// Logs its fixed steps and its per-frame callbacks, to see them interleave.
class CountingStepper : public qm::FixedStepScript {
 public:
  std::vector<std::string>* log = nullptr;
  std::string id;
  void OnFixedStep(float step) override {
    EXPECT_EQ(step, qm::FixedSteps::kStep);
    log->push_back(id);
  }
  void Update() override {
    if (id == "b") log->push_back("update");
  }
};

TEST_F(BodyTest, FixedStepsFollowGameTimeBeforeThePerFrameCallbacks) {
  std::vector<std::string> log;
  for (const char* id : {"a", "b", "c"}) {
    auto* s = qm::Entity::Create(id)->Add<CountingStepper>();
    s->log = &log;
    s->id = id;
  }
  qm::Entity::Find("a")->Get<CountingStepper>()->SetEnabled(false);
  auto count = [&] { return std::count(log.begin(), log.end(), "c"); };
  qm::Time::SetScale(0);
  Step(60);  // paused: no steps
  EXPECT_EQ(count(), 0);
  qm::Time::SetScale(1);
  Step(60);  // one second: 50 steps
  EXPECT_EQ(count(), 50);
  qm::Time::SetScale(0.5f);
  Step(60);  // half a second of game time
  EXPECT_EQ(count(), 75);
  // Within a frame the due steps come first, callbacks in creation order.
  qm::Time::SetScale(1);
  int framesWithSteps = 0;
  for (int frame = 0; frame < 6; ++frame) {
    log.clear();
    Step();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "update");
    if (log.size() == 1) continue;
    ++framesWithSteps;
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "update"}));
  }
  EXPECT_EQ(framesWithSteps, 5);  // 0.1 s of game time
}

}  // namespace
