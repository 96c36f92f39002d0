// The frame's phases and the draw list the core hands the backends.
#include <cmath>
#include <string>
#include <vector>

#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/world/Renderer.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/world/WorldCanvas.h"
#include "support/EngineFixture.h"

namespace {

// One list shared by the script, the tween, the delayed call and the phase probes, so that its
// order shows how they interleave within a frame.
std::vector<std::string> seen;

class FrameRecorder : public qm::Script {
 public:
  void Start() override { StartRoutine(Loop()); }
  void Update() override { seen.push_back("Update callback"); }
  void AfterUpdate() override { seen.push_back("AfterUpdate callback"); }
  qm::Routine Loop() {
    // Each turn of the loop spans one frame: NextFrame resumes in the Routines phase and
    // WaitFrameEnd after Present. A frame therefore adds one entry of each kind.
    for (;;) {
      co_await qm::NextFrame();
      seen.push_back("routine");
      co_await qm::WaitFrameEnd();
      seen.push_back("end-of-frame routine");
    }
  }
};

using FrameTest = qmtest::EngineTest;

int leftOver = 0;
// Registers the reset when the program starts, before any engine exists. The last test relies on
// it to find leftOver at 0 in a new engine.
const qm::RunState::Registrar kClearLeftOver{[] { leftOver = 0; }};

TEST_F(FrameTest, PhasesRunInTheirOrderWithTheCallbacksOfEachInside) {
  for (int p = 0; p < qm::kPhaseCount; ++p) {
    const auto phase = static_cast<qm::Phase>(p);
    // The probes are added after the core's own steps, so each one closes its phase: what stands
    // before "[Update]" and after the previous bracket ran inside Update.
    engine->frame().Add(phase, "probe", [phase] { seen.push_back(std::string("[") + qm::PhaseName(phase) + "]"); });
  }
  auto* go = qm::Entity::CreateUI("go");
  auto* rec = go->Add<FrameRecorder>();
  // The period is tiny so that a call is due in the measured frame; it still shows only once
  // there.
  rec->CallRepeating("tick", [] { seen.push_back("delayed call"); }, 0, 0.001f);
  // A hundred seconds keep the tween running well past the measured frame.
  qm::TweenScale(go->transform(), 2.0f, 100.0f).EachFrame([] { seen.push_back("tween"); });
  // The first frames let Start run and the routine reach its steady loop. Their entries are then
  // cleared, so exactly one later frame is compared.
  Step(3);
  seen.clear();
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "[Input]", "[Start]", "[FixedStep]", "[InterfaceEvents]", "Update callback", "[Update]",
                      "routine", "delayed call", "[Routines]", "tween", "[Animation]", "AfterUpdate callback",
                      "[AfterUpdate]", "[Layout]", "[DrawList]", "[Present]", "end-of-frame routine",
                      "[EndOfFrame]", "[Destruction]", "[SceneSwitch]"}));
}

// The one place the battle's order rests on: per-frame callbacks, routines, then tweens,
// agents and motion players with their cues, then the late callbacks.
TEST_F(FrameTest, TheStepsOfTheCoreAndTheSubsystemsRunInThisOrder) {
  // Each entry is the phase, a slash and the step's name. The order inside a phase counts too:
  // adding, renaming or moving a step makes this comparison fail. The two steps called routines
  // serve the two waits, one in Routines and one in EndOfFrame.
  EXPECT_EQ(engine->frame().Steps(),
            (std::vector<std::string>{"Input/time and input", "Start/Start", "FixedStep/fixed steps",
                                      "InterfaceEvents/pointer events", "Update/Update", "Routines/routines",
                                      "Routines/delayed calls", "Routines/http", "Routines/posted work",
                                      "Animation/tweens", "Animation/navigation", "Animation/motion players",
                                      "AfterUpdate/AfterUpdate", "AfterUpdate/timed destruction",
                                      "Layout/interface layout", "DrawList/interface items",
                                      "DrawList/world solids", "DrawList/audio levels", "Present/backend",
                                      "EndOfFrame/routines", "Destruction/destroyed objects",
                                      "SceneSwitch/scene load", "SceneSwitch/lists and quit"}));
}

TEST_F(FrameTest, TheDrawListHoldsTheSolidsTheMainCameraSees) {
  backend.keepDrawList = true;
  Step();
  EXPECT_FALSE(engine->frameData().draw.hasEye);  // no camera, no 3D view

  auto* eye = qm::Entity::Create("Eye");
  eye->tag = "MainCamera";
  auto* cam = eye->Add<qm::Camera>();
  cam->fieldOfView = 40;
  cam->ShowLayer(9, false);
  eye->transform()->SetPosition({0, 1, -5});
  auto* crate = qm::Entity::Create("Crate");
  crate->transform()->SetPosition({2, 0, 0});
  crate->transform()->SetLocalScale({2, 2, 2});
  // The expected corner follows from these numbers. The unit corner 0.5, 0.5, 0.5 times the size
  // is 0.5, 1, 1.5, and with the centre added it is 0.5, 1.5, 1.5. The object's scale of 2 makes
  // it 1, 3, 3, and its position moves it to 3, 3, 3.
  auto* box = crate->Add<qm::BoxShape>();
  box->size = {1, 2, 3};
  box->center = {0, 0.5f, 0};
  crate->Add<qm::Renderer>()->color = qm::Color(1, 0, 0);
  auto* rail = qm::Entity::Create("Rail");
  auto* cap = rail->Add<qm::CapsuleShape>();
  cap->axis = 0;
  cap->radius = 0.25f;
  cap->height = 4;
  rail->Add<qm::Renderer>();
  auto* gun = qm::Entity::Create("Gun");  // on a layer the camera hides
  gun->Add<qm::SphereShape>();
  gun->Add<qm::Renderer>();
  gun->layer = 9;
  auto* off = qm::Entity::Create("Off");
  off->Add<qm::SphereShape>();
  off->Add<qm::Renderer>()->SetEnabled(false);
  qm::Entity::Create("Bare")->Add<qm::Renderer>();  // no shape to show
  Step();

  const qm::DrawList& list = engine->frameData().draw;
  ASSERT_TRUE(list.hasEye);
  EXPECT_FLOAT_EQ(list.eye.fieldOfView, 40);
  // The camera looks along positive z, so a point at its own height and 5 further on becomes 0, 0,
  // 5.
  EXPECT_EQ(list.eye.worldToCamera.ApplyToPoint({0, 1, 0}), (qm::Vec3{0, 0, 5}));
  // Of the five renderers only the crate's and the rail's remain: the gun's layer is hidden, one
  // renderer is disabled and one object has no shape.
  ASSERT_EQ(list.items3d.size(), 2u);
  using Kind = qm::ShapeKind;
  EXPECT_EQ(list.items3d[0].kind, Kind::Box);
  EXPECT_EQ(list.items3d[0].color, qm::Color(1, 0, 0));
  // The unit box's corner lands on the collider's corner, centre and object scale applied.
  EXPECT_EQ(list.items3d[0].world.ApplyToPoint({0.5f, 0.5f, 0.5f}), (qm::Vec3{3, 3, 3}));
  // The unit capsule (height 2 along y) lies along x, 4 long and 0.5 thick.
  EXPECT_EQ(list.items3d[1].kind, Kind::Capsule);
  // The capsule's tip at 1 has to land at 2 along x, and its side at 0.5 has to land at 0.25.
  // Absolute values are compared because the turn from y to x may go either way.
  qm::Vec3 end = list.items3d[1].world.ApplyToPoint({0, 1, 0}), side = list.items3d[1].world.ApplyToPoint({0.5f, 0, 0});
  EXPECT_NEAR(std::fabs(end.x), 2, 1e-5f);
  EXPECT_NEAR(end.y, 0, 1e-5f);
  EXPECT_NEAR(std::fabs(side.y), 0.25f, 1e-5f);
}

TEST_F(FrameTest, AWorldCanvasIsDrawnWhereTheCameraSeesItAndNotFromBehind) {
  backend.keepDrawList = true;
  auto* eye = qm::Entity::Create("Eye");
  eye->tag = "MainCamera";
  eye->Add<qm::Camera>()->fieldOfView = 40;
  eye->transform()->SetPosition({0, 1, -5});
  auto* bar = qm::Entity::Create("Bar");
  bar->transform()->SetPosition({1, 1, 5});
  bar->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  bar->Add<qm::Canvas>();
  bar->Add<qm::WorldCanvas>();
  auto* fill = qm::Entity::CreateUI("Fill", bar->transform());
  fill->uiTransform()->SetSize({100, 20});
  fill->Add<qm::Image>();
  Step();

  const auto& items = engine->frameData().draw.items2d;
  ASSERT_EQ(items.size(), 1u);
  // 10 ahead with a 40 degree view, 1920 units high: one metre is 1920 / (20 tan 20) units.
  const float metre = 1920 / (20 * std::tan(20 * qm::Calc::Deg2Rad));
  // tan 20 degrees is about 0.364, so a metre is about 264 units. The bar is one metre to the
  // right of the camera and at its height, which puts its centre near 804, 960.
  qm::Vec3 centre = items[0].matrix.ApplyToPoint({0, 0, 0}), right = items[0].matrix.ApplyToPoint({100, 0, 0});
  EXPECT_NEAR(centre.x, 540 + metre, 1);
  EXPECT_NEAR(centre.y, 960, 1);
  EXPECT_NEAR(right.x - centre.x, metre, 1);  // 100 canvas units are a metre
  EXPECT_NEAR(items[0].scale.x, metre / 100, 0.01f);

  // A half turn leaves the bar 10 behind the camera, where a projection without a check for depth
  // would still give it a place on the screen.
  eye->transform()->SetEulerAngles({0, 180, 0});  // the bar is behind the camera now
  Step();
  EXPECT_TRUE(engine->frameData().draw.items2d.empty());
}

TEST_F(FrameTest, TheDrawListHoldsTheVisibleInterfaceInOrderWithMaskClips) {
  backend.keepDrawList = true;
  auto* canvas = qm::Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  auto* panel = qm::Entity::CreateUI("Panel", canvas->transform());
  panel->uiTransform()->SetSize({400, 300});
  panel->Add<qm::Image>()->color = qm::Color(1, 0, 0, 0.5f);
  panel->Add<qm::Mask>();
  panel->Add<qm::AlphaGroup>()->alpha = 0.5f;
  auto* label = qm::Entity::CreateUI("Label", panel->transform());
  label->Add<qm::Text>()->text = "clipped";
  auto* hidden = qm::Entity::CreateUI("Hidden", panel->transform());
  hidden->Add<qm::Image>()->SetEnabled(false);
  // A canvas with a higher sorting order draws after the first one, though it is its child.
  auto* top = qm::Entity::CreateUI("Top", panel->transform());
  auto* topCanvas = top->Add<qm::Canvas>();
  // This switch goes together with drawOrder: the nested canvas is to be sorted by its own number
  // and not by its place in the tree.
  topCanvas->ownDrawOrder = true;
  topCanvas->drawOrder = 5;
  top->Add<qm::Image>();
  auto* after = qm::Entity::CreateUI("After", canvas->transform());
  after->Add<qm::Image>()->sprite = qm::Assets::LoadSprite("UI/bg_merge");
  Step();

  const auto& items = engine->frameData().draw.items2d;
  // The four are the panel, the label, After and Top; the disabled image is left out.
  ASSERT_EQ(items.size(), 4u);
  using Kind = qm::DrawItem2D::Kind;
  EXPECT_EQ(items[0].kind, Kind::Image);  // the panel
  // The image's own 0.5 is multiplied by the 0.5 of the group on the same object.
  EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
  EXPECT_FALSE(items[0].clipped);
  EXPECT_EQ(items[1].kind, Kind::Text);  // inside the panel's mask, faded by its group
  EXPECT_EQ(items[1].text.text, "clipped");
  EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
  ASSERT_TRUE(items[1].clipped);
  // The clip is the panel's rectangle: 400 by 300 around 540, 960 starts at 540 - 200 = 340 and
  // 960 - 150 = 810.
  EXPECT_EQ(items[1].clip, qm::Rect(340, 810, 400, 300));
  // After comes before Top although it was created later, because Top's canvas has order 5.
  EXPECT_EQ(items[2].image.sprite.name, "UI/bg_merge");
  EXPECT_FALSE(items[2].clipped);
  EXPECT_TRUE(items[3].clipped);  // the sorted canvas, still inside the mask
  EXPECT_EQ(items[3].matrix.ApplyToPoint({0, 0, 0}), (qm::Vec3{540, 960, 0}));
}

TEST_F(FrameTest, EachEngineRunsOnItsOwnClockAndClearsTheRunState) {
  qm::Time::SetScale(0.5f);
  Step(30);
  EXPECT_FLOAT_EQ(qm::Time::Delta(), qm::Time::RealDelta() * 0.5f);
  EXPECT_NEAR(qm::Time::Elapsed(), qm::Time::RealElapsed() * 0.5, 1e-6);
  EXPECT_EQ(qm::Time::Frames(), 30);
  // A stopped clock and a changed variable are left behind on purpose, to show that the next
  // engine inherits neither.
  qm::Time::SetScale(0);
  leftOver = 7;

  // The old engine is destroyed first. Assigning the new one directly would construct it while the
  // old one was still alive, and would skip the state without an engine.
  engine.reset();
  EXPECT_EQ(qm::Time::Frames(), 0);  // no engine: a stopped clock
  qm::Time::SetScale(3);             // and nothing to set
  EXPECT_EQ(qm::Time::Scale(), 1.0f);

  engine = std::make_unique<qm::Engine>(backend);
  EXPECT_EQ(leftOver, 0);
  EXPECT_EQ(qm::Time::Scale(), 1.0f);
  Step();
  EXPECT_EQ(qm::Time::Frames(), 1);
  EXPECT_GT(qm::Time::Delta(), 0.0f);
  // After a single frame the elapsed time equals that frame's delta, so the new clock started at
  // zero.
  EXPECT_DOUBLE_EQ(qm::Time::Elapsed(), qm::Time::Delta());
}

}  // namespace
