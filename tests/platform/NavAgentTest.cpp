#include <cmath>

#include "platform/world/Collisions.h"
#include "platform/Engine.h"
#include "platform/world/NavAgent.h"
#include "platform/world/NavGraph.h"
#include "support/EngineFixture.h"

namespace {

using qm::Vec3;

class NavAgentTest : public qmtest::EngineTest {
 protected:
  qm::NavAgent* MakeAgent(Vec3 at) {
    auto* go = qm::Entity::Create("SKIN");
    go->transform()->SetPosition(at);
    return go->Add<qm::NavAgent>();
  }
  // Frames of game time at 60 frames per second; agents move in every frame.
  void Walk(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(NavAgentTest, AgentReachesItsPointAtItsSpeeds) {
  qm::NavAgent* agent = MakeAgent({});
  agent->speed = 5;
  agent->turnSpeed = 90;
  agent->stopShort = 1;
  EXPECT_TRUE(std::isinf(agent->distanceLeft()));
  agent->WalkTo({10, 0, 0});
  EXPECT_TRUE(agent->routePending());
  Walk(1);
  EXPECT_FALSE(agent->routePending());
  EXPECT_NEAR(agent->transform()->position().x, 5, 1e-3f);
  EXPECT_NEAR(agent->distanceLeft(), 5, 1e-3f);
  EXPECT_NEAR(agent->transform()->eulerAngles().y, 90, 1e-2f);  // turned at 90 degrees per second
  agent->speed = 2.5f;  // slowed down on the way
  Walk(1);
  EXPECT_NEAR(agent->transform()->position().x, 7.5f, 1e-3f);
  Walk(2);
  EXPECT_NEAR(agent->transform()->position().x, 9, 1e-3f);  // stops short by its stopping distance
  EXPECT_NEAR(agent->distanceLeft(), 1, 1e-3f);

  // Off: it stands; turning the body can be left to game code.
  agent->SetEnabled(false);
  agent->WalkTo({0, 0, 0});
  Walk(1);
  EXPECT_NEAR(agent->transform()->position().x, 9, 1e-3f);
  agent->SetEnabled(true);
  agent->turnsBody = false;
  agent->stopShort = 0;
  agent->WalkTo({9, 0, -3});
  Walk(2);
  EXPECT_NEAR(Vec3::Distance(agent->transform()->position(), {9, 0, -3}), 0, 1e-3f);
  EXPECT_NEAR(agent->distanceLeft(), 0, 1e-4f);
  EXPECT_NEAR(agent->transform()->eulerAngles().y, 90, 1e-2f);
}

TEST_F(NavAgentTest, CoverSendsTheAgentAlongTheWaypoints) {
  // A wall across the x axis between the agent and its point, with a way round at z = 6.
  auto* wall = qm::Entity::Create("cover");
  wall->transform()->SetPosition({5, 1, 0});
  wall->Add<qm::BoxShape>()->size = {1, 2, 10};
  auto* graph = qm::Entity::Create("waypoints")->Add<qm::NavGraph>();
  int a = graph->AddPoint({2, 0, 6});
  int b = graph->AddPoint({8, 0, 6});
  int lure = graph->AddPoint({20, 0, -40});  // in sight of both ends, but far away
  graph->Link(a, b);
  graph->Link(a, lure);
  graph->Link(lure, b);

  EXPECT_EQ(graph->Route({0, 0, 0}, {10, 0, 0}), (std::vector<Vec3>{{2, 0, 6}, {8, 0, 6}, {10, 0, 0}}));
  EXPECT_EQ(graph->Route({0, 0, 0}, {0, 0, 9}), (std::vector<Vec3>{{0, 0, 9}}));  // clear line

  qm::NavAgent* agent = MakeAgent({});
  agent->speed = 4;
  agent->WalkTo({10, 0, 0});
  float walked = 0;
  Vec3 last = agent->transform()->position();
  for (int i = 0; i < 600 && (agent->routePending() || agent->distanceLeft() > 1e-4f); ++i) {
    Step();
    Vec3 now = agent->transform()->position();
    walked += Vec3::Distance(last, now);
    last = now;
    EXPECT_FALSE(std::fabs(now.x - 5) < 0.5f && std::fabs(now.z) < 5) << "walked through the cover";
  }
  EXPECT_NEAR(Vec3::Distance(last, {10, 0, 0}), 0, 1e-3f);
  float expected = Vec3::Distance({0, 0, 0}, {2, 0, 6}) + 6 + Vec3::Distance({8, 0, 6}, {10, 0, 0});
  EXPECT_NEAR(walked, expected, 0.05f);  // frame chords cut the corners a little
}

}  // namespace
