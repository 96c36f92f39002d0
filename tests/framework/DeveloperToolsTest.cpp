// The developer components: the free camera by mouse, wheel and keys, the navigation test,
// and the driver's `devtool` that puts them on a running battle, all in a developer build only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "framework/NavTest.h"
#include "framework/ScemeMove.h"
#include "platform/io/Settings.h"
#include "support/EngineFixture.h"

namespace {

using qm::Entity;
using qm::KeyCode;
using qm::TouchPhase;
using qm::Vec3;

// Holds a main camera and, on a separate object, the ScemeMove that steers it. Tests inject input
// and read the result from the camera's transform.
class FreeCamera : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Entity* cam = Entity::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->Add<qm::Camera>();
    eye = cam->transform();
    Entity::Create("Tools")->Add<ScemeMove>();
  }
  // Input must be injected before the step that is to see it. One call is one frame.
  void Frame(const qm::FrameInput& in) {
    backend.Inject(in);
    Step();
  }
  // Holds key changes, not key states. A pressed key stays down over later empty frames until its
  // release is sent.
  static qm::FrameInput Keys(std::vector<qm::KeyEvent> keys) {
    qm::FrameInput in;
    in.keys = std::move(keys);
    return in;
  }
  // Position and delta are both given by hand, so a caller has to keep them consistent: from 500
  // to 600 goes with a delta of 100.
  static qm::FrameInput Pointer(TouchPhase phase, qm::Vec2 at, qm::Vec2 delta) {
    qm::FrameInput in;
    in.touches.push_back({0, at, delta, phase});
    return in;
  }
  static qm::FrameInput Wheel(float notches) {
    qm::FrameInput in;
    in.wheel = notches;
    return in;
  }
  qm::Transform* eye = nullptr;
};

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.z, want.z, 1e-3);
}

TEST_F(FreeCamera, TurnsWithTheMouseAndMovesWithWheelSpaceAndKeysBetweenHeightsFiveAndFifty) {
  // Each case starts at height 10. One notch would go to 0 and stops at 5, while the 10 forward
  // are kept in full; five notches back would reach 60 and stop at 50. The frame that releases a
  // key no longer moves: Space down plus nine empty frames makes ten steps, from 10 to 20. With a
  // yaw of 90, forward is along x, and the pitch of 30 does not change the height.
  struct Case {
    const char* what;
    Vec3 startAngles;
    std::vector<qm::FrameInput> frames;
    Vec3 position;
    Vec3 angles;
  } cases[] = {
      {"a drag of 100 across and 50 up turns 50 right and 25 up",
       {},
       {Pointer(TouchPhase::Began, {500, 900}, {}), Pointer(TouchPhase::Moved, {600, 950}, {100, 50})},
       {0, 10, 0},
       {-25, 50, 0}},
      {"a wheel notch moves 10 down and 10 forward, stopping at height 5", {}, {Wheel(1)}, {0, 5, 10}, {}},
      {"five notches back rise to height 50 at most", {}, {Wheel(-5)}, {0, 50, -50}, {}},
      {"Space held for ten frames rises 1 and backs 1 each frame",
       {},
       {Keys({{KeyCode::Space, true}}), {}, {}, {}, {}, {}, {}, {}, {}, {}, Keys({{KeyCode::Space, false}})},
       {0, 20, -10},
       {}},
      {"D and W for five frames go 1 right and 1 forward each",
       {},
       {Keys({{KeyCode::D, true}, {KeyCode::W, true}}), {}, {}, {}, {}, Keys({{KeyCode::D, false}, {KeyCode::W, false}})},
       {5, 10, 5},
       {}},
      {"forward follows the view over the ground, not into it",
       {30, 90, 0},
       {Keys({{KeyCode::UpArrow, true}}), {}, {}, Keys({{KeyCode::UpArrow, false}})},
       {3, 10, 0},
       {30, 90, 0}},
  };
  qm::Settings::Set("developer", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same component serves all cases, so position and angles are reset here, and each case
    // releases its own keys.
    eye->SetPosition({0, 10, 0});
    eye->SetLocalEulerAngles(c.startAngles);
    for (const qm::FrameInput& in : c.frames) Frame(in);
    ExpectNear(eye->position(), c.position);
    ExpectNear(eye->localEulerAsSet(), c.angles);
  }
}

TEST_F(FreeCamera, DoesNothingOutsideADeveloperBuild) {
  // Height 2 is below the lowest allowed height, so even the height limit acting alone would show
  // up.
  eye->SetPosition({0, 2, 0});
  Frame(Pointer(TouchPhase::Began, {500, 900}, {}));
  Frame(Pointer(TouchPhase::Moved, {600, 900}, {100, 0}));
  Frame(Wheel(1));
  // The key is left down, so the three steps after it would each move the camera if the tool were
  // active.
  Frame(Keys({{KeyCode::D, true}}));
  Step(3);
  ExpectNear(eye->position(), {0, 2, 0});
  ExpectNear(eye->localEulerAsSet(), {});
}

class DeveloperTools : public qmtest::BattleSceneTest {
 protected:
  Vec3 PlayerAt() { return Player().transform()->position(); }
  // Drops the height, so distances are measured over the ground only.
  static qm::Vec2 Flat(Vec3 v) { return {v.x, v.z}; }
};

TEST_F(DeveloperTools, DevtoolNeedsADeveloperBuildAndAUsableObject) {
  Start(Record(1, 1));
  // The same command works in the next test once the setting is on, so only the setting can be
  // what stops it here.
  EXPECT_THROW(Drive("devtool Game ScemeMove"), qm::DriverError) << "not a developer build";
  qm::Settings::Set("developer", true);
  // In turn: no component, an unknown component, a target where none is taken, a missing target,
  // an unknown object, and an object without an agent.
  for (const char* line : {"devtool Game", "devtool Game Teleport", "devtool Game ScemeMove Player",
                           "devtool Game/Player NavTest", "devtool Nowhere ScemeMove",
                           "devtool Game NavTest EndTargetPoint"}) {  // Game has no agent
    SCOPED_TRACE(line);
    EXPECT_THROW(Drive(line), qm::DriverError);
  }
  // A refused command must not leave a half-set component behind.
  EXPECT_EQ(qm::FindAll<NavTest>().size(), 0u);
  EXPECT_EQ(qm::FindAll<ScemeMove>().size(), 0u);
}

TEST_F(DeveloperTools, TheFreeCameraPutOnABattleFliesTheViewWithTheKeys) {
  Start(Record(1, 1));
  qm::Settings::Set("developer", true);
  Drive("devtool Game ScemeMove");
  const Vec3 from = Camera().transform()->position();
  Drive("key down D");
  // The camera moves 1 per frame while D is held, and the expected 10 is one more than these nine
  // frames, so the key commands account for the remaining one.
  Drive("frames 9");
  Drive("key up D");
  const Vec3 to = Camera().transform()->position();
  EXPECT_NEAR(to.x - from.x, 10, 1e-3);
  EXPECT_FLOAT_EQ(to.y, ScemeMove::kMinHeight) << "lifted from eye height to the lowest allowed";
}

TEST_F(DeveloperTools, NavTestSendsTheAgentToItsTargetInADeveloperBuildOnly) {
  Start(Record(1, 1));
  const Vec3 target = qm::Ensure(Entity::Find("EndTargetPoint"))->transform()->position();
  const Vec3 start = PlayerAt();
  auto* idle = Player().entity()->Add<NavTest>();
  // The target is set, so only the missing developer setting can keep the agent still during the
  // next two seconds.
  idle->target = Entity::Find("EndTargetPoint")->transform();
  StepSeconds(2);
  EXPECT_LT(qm::Vec2::Distance(Flat(PlayerAt()), Flat(start)), 1e-3f) << "not a developer build";

  qm::Settings::Set("developer", true);
  // The idle NavTest is still on the player. Both have the same target, so the agent ends at the
  // same place whichever of them sends it.
  Drive("devtool Game/Player NavTest EndTargetPoint");
  StepSeconds(3);
  EXPECT_LT(qm::Vec2::Distance(Flat(PlayerAt()), Flat(target)), 0.3f);
}

}  // namespace
