/*
 * Checks visual effects by stepping frames of a sixtieth of a second and reading the sprite,
 * colour, material or offset they leave on an interface element. Each test puts an element with an
 * Image under a shared canvas and adds one effect component to it. Where fields must be set before
 * the component is enabled, the Add is wrapped in BeginBuild and EndBuild. The expected values
 * depend on exact frame counts, so an extra Step can shift a result to the neighbouring picture or
 * fade step.
 */
#include <vector>

#include "framework/GravityAnimation.h"
#include "framework/SetFlowTexMaterial.h"
#include "framework/SpriteAnim.h"
#include "framework/TwinkleController.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

using qm::Entity;

class EffectsTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = Entity::CreateUI("Canvas");
    canvas->Add<qm::Canvas>();
  }
  // The effects work on the Image of their own entity, so it is added here before any effect is.
  Entity* Element(const char* name) {
    auto* go = Entity::CreateUI(name, canvas->transform());
    go->Add<qm::Image>();
    return go;
  }
  Entity* canvas = nullptr;
};

TEST_F(EffectsTest, ASpriteAnimationPlayedOnceStopsOnItsLastPicture) {
  Entity* go = Element("Fire");
  // Added inside a builder scope so the pictures are in place when it is enabled.
  engine->BeginBuild();
  auto* anim = go->Add<SpriteAnim>();
  anim->animationSprites = {qm::Assets::LoadSprite("a"), qm::Assets::LoadSprite("b"),
                            qm::Assets::LoadSprite("c")};
  anim->isonce = true;
  engine->EndBuild();
  auto* image = go->Get<qm::Image>();
  // The first picture is set on enabling, before a frame has run.
  EXPECT_EQ(image->sprite.name, "a");
  Step();  // 0.017 s
  EXPECT_EQ(image->sprite.name, "a");
  Step();  // 0.033 s
  EXPECT_EQ(image->sprite.name, "b");
  Step(2);  // 0.067 s
  EXPECT_EQ(image->sprite.name, "c");
  // A long wait, to show that the animation does not start over.
  StepSeconds(20);
  EXPECT_EQ(image->sprite.name, "c");
  EXPECT_FALSE(anim->IsRoutineRunning("Frames"));
}

TEST_F(EffectsTest, ARepeatingSpriteAnimationStartsAgainAfterItsPause) {
  Entity* go = Element("Shine");
  engine->BeginBuild();
  auto* anim = go->Add<SpriteAnim>();
  anim->animationSprites = {qm::Assets::LoadSprite("a"), qm::Assets::LoadSprite("b")};
  // The pause between two runs, in seconds. Two pictures of 1/30 s plus this second make about
  // 1.067 s, which is frame 64.
  anim->TimeSpan = 1;
  engine->EndBuild();
  auto* image = go->Get<qm::Image>();
  // Half a second in, the pause is running and the last picture stays up.
  Step(30);
  EXPECT_EQ(image->sprite.name, "b");
  Step(34);  // frame 64: the second picture's time plus the pause are over
  EXPECT_EQ(image->sprite.name, "a");
  Step(2);
  EXPECT_EQ(image->sprite.name, "b");
}

// Alpha moves by 0.1 per step. 25 samples cover eleven values down from 10 to 0, eleven up again
// and three of the next fade, with 0 and 10 each appearing twice in a row at the turn.
TEST_F(EffectsTest, TwinkleFadesGreyOutAndInShowingEachEndTwice) {
  Entity* go = Element("Hint");
  go->Add<TwinkleController>();  // speed 1: a step every 0.1 s
  auto* image = go->Get<qm::Image>();
  std::vector<int> seen;
  // Three frames put the samples halfway between two steps, so a small timing drift cannot change
  // a reading.
  Step(3);
  for (int k = 0; k < 25; ++k) {
    // Adding 0.5 rounds to the nearest tenth, as a cast alone would turn 0.8999 into 8.
    seen.push_back(static_cast<int>(image->color.a * 10 + 0.5f));
    Step(6);
  }
  EXPECT_EQ(seen, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8}));
  EXPECT_FLOAT_EQ(image->color.r, 164.0f / 255);
}

TEST_F(EffectsTest, TwinkleSpeedZeroHoldsStillUntilItIsSet) {
  Entity* go = Element("Hint");
  engine->BeginBuild();
  auto* twinkle = go->Add<TwinkleController>();
  twinkle->twinkleSpeed = 0;
  engine->EndBuild();
  auto* image = go->Get<qm::Image>();
  StepSeconds(2);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  // The speed is read while running: a new value takes effect without enabling the component
  // again.
  twinkle->twinkleSpeed = 2;
  StepSeconds(0.2);
  EXPECT_LT(image->color.a, 1);
}

TEST_F(EffectsTest, FlowLightSweepsWithItsMaterialAndPausesOffIt) {
  Entity* go = Element("btn_QuickBuy");
  engine->BeginBuild();
  auto* flow = go->Add<SetFlowTexMaterial>();
  // These two do not reach the material as given: a skewRadio of 3 arrives as 1 and a length of 2
  // as 0.5.
  flow->skewRadio = 3;
  flow->length = 2;
  engine->EndBuild();
  auto* image = go->Get<qm::Image>();
  EXPECT_EQ(image->material, nullptr);
  Step(2);
  // ASSERT, because the lines below dereference the material.
  ASSERT_EQ(image->material, flow->imageMat);
  EXPECT_FLOAT_EQ(image->material->floats["_Power"], 0.55f);
  EXPECT_FLOAT_EQ(image->material->floats["_SkewRadio"], 1);
  EXPECT_FLOAT_EQ(image->material->floats["_Lengthlitandlar"], 0.5f);
  EXPECT_EQ(image->material->vectors["_FlowlightColor"], qm::Color(1, 0.92f, 0.016f, 1));
  StepSeconds(0.5);
  EXPECT_GT(image->material->floats["_MoveTime"], 0.3f);
  // After about 2.7 s in all, the material is taken off the image and the alpha of flow->color is
  // at 150/255.
  StepSeconds(2.2);  // the sweep and its fade are over
  EXPECT_EQ(image->material, nullptr);
  EXPECT_FLOAT_EQ(flow->color.a, 150.0f / 255);

  flow->PauseFlow();
  StepSeconds(10);
  EXPECT_EQ(image->material, nullptr);
  flow->ResumeFlow();
  // Resuming does not start a sweep at once: the material is still off after 3.9 s and back by 4.1
  // s.
  StepSeconds(3.9);
  EXPECT_EQ(image->material, nullptr);
  StepSeconds(0.2);
  EXPECT_EQ(image->material, flow->imageMat);
}

class GravityTest : public EffectsTest {
 protected:
  // Injects the reading anew for each frame, so the tilt holds for the whole stretch.
  void Tilt(qm::Vec3 a, int frames) {
    for (int i = 0; i < frames; ++i) {
      qm::FrameInput in;
      in.acceleration = a;
      backend.Inject(in);
      Step();
    }
  }
};

// With an x reading of 0.5 the element settles at 100 - 26.25 = 73.75, against the sign of the
// tilt. The y offset stays at 200 although the reading has a y part of 0.3.
TEST_F(GravityTest, ATiltMovesTheElementSidewaysTheOtherWayAndFlatBringsItBack) {
  const qm::Vec3 flat{0, 0, -1}, sideways{0.5f, 0.3f, -0.8f};
  struct Tilt {
    qm::Vec3 acceleration;
    int frames;
  };
  struct Case {
    const char* name;
    std::vector<Tilt> tilts;
    double x, tolerance;
  };
  const Case cases[] = {
      {"no tilt: where it was laid out", {{flat, 120}}, 100, 1e-3},
      // Target turn -0.5 x 35; the position follows it at 1.5 times.
      {"sideways", {{sideways, 180}}, 100 - 0.5 * 35 * 1.5, 0.05},
      {"sideways, then flat again", {{sideways, 180}, {flat, 180}}, 100, 0.05},
  };
  for (const Case& c : cases) {
    Entity* go = Element("Gun");
    go->uiTransform()->SetAnchorOffset({100, 200});
    engine->BeginBuild();
    // The target transform is assigned inside the build scope, so it is set when the component is
    // enabled.
    go->Add<GravityAnimation>()->tager = go->transform();
    engine->EndBuild();
    // The local struct Tilt hides the fixture's method of that name, so this-> is required.
    for (const Tilt& t : c.tilts) this->Tilt(t.acceleration, t.frames);
    EXPECT_NEAR(go->uiTransform()->anchorOffset().x, c.x, c.tolerance) << c.name;
    EXPECT_NEAR(go->uiTransform()->anchorOffset().y, 200, 1e-3) << c.name;
    // The cases share one engine, so the element is removed before the next one is built.
    qm::Destroy(go);
    Step();
  }
}

}  // namespace
