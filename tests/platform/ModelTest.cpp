// Models read from their files and drawn part by part on the nodes of their object's tree.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/world/Model.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using qm::Color;
using qm::Vec3;

// Writes model files into the test's own assets and draws frames, so that tests can check both the
// parsed parts and the resulting draw items.
class ModelTest : public qmtest::OwnAssetsTest {
 protected:
  // The name may hold folders: "Kit/Base" becomes Models/Kit/Base.json and is loaded again as
  // "Kit/Base".
  void WriteModel(const std::string& name, const std::string& text) { WriteAsset("Models/" + name + ".json", text); }
  // A camera at the origin looking along +z, and one frame drawn.
  const qm::DrawList& Draw() {
    // The camera is made on the first draw and kept for later ones in the same test. It hides
    // layer 9, which the layer check relies on.
    if (!eye_) {
      eye_ = qm::Entity::Create("Eye");
      eye_->tag = "MainCamera";
      eye_->Add<qm::Camera>()->ShowLayer(9, false);
    }
    // Each call steps a whole frame, so game time moves on with every Draw. The returned list
    // belongs to the engine's frame data, not to the fixture.
    backend.keepDrawList = true;
    Step();
    return engine->frameData().draw;
  }

 private:
  qm::Entity* eye_ = nullptr;
};

TEST_F(ModelTest, AFileWithIncludesPaletteAndMarksReadsWhole) {
  WriteModel("Kit/Base", R"({"palette": {"cloth": "#ff0000", "skin": "#00ff00"},
    "marks": {"muzzle": [0, 0, 1]},
    "parts": [{"shape": "box", "node": "Arm", "size": [1, 2, 3], "color": "cloth"},
              {"shape": "capsule", "at": [0, 1, 0], "turn": [90, 0, 0], "size": [0.5, 4, 0.5], "color": "skin"}]})");
  // Included parts come first, so Base supplies parts 0 and 1 and this file's cone is part 2. The
  // palette here overrides the included one, even for the included parts.
  WriteModel("Kit/Blue", R"({"include": ["Kit/Base"], "palette": {"cloth": "#0000ff"},
    "grow": [0.5, 2], "heat": {"value": "_MixValue", "color": "#ffffff"},
    "parts": [{"shape": "cone", "color": "#808080", "spin": [0, 90, 0], "heats": true}]})");
  auto model = qm::Model::Load("Kit/Blue");
  ASSERT_NE(model, nullptr);
  // The message is only evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(model->problems.empty()) << model->problems.front();
  ASSERT_EQ(model->parts.size(), 3u);
  EXPECT_EQ(model->parts[0].node, "Arm");
  EXPECT_EQ(model->parts[0].color, Color(0, 0, 1));  // the including file's cloth
  EXPECT_EQ(model->parts[1].color, Color(0, 1, 0));
  EXPECT_EQ(model->parts[2].shape, qm::ShapeKind::Cone);
  EXPECT_TRUE(model->parts[2].heats);
  EXPECT_EQ(model->Mark("muzzle"), (Vec3{0, 0, 1}));
  // A mark the model does not have gives back the fallback passed in.
  EXPECT_EQ(model->Mark("none", {7, 7, 7}), (Vec3{7, 7, 7}));
  EXPECT_EQ(model->heatValue, "_MixValue");
  EXPECT_FLOAT_EQ(model->grow.y, 2);
  // The capsule's size is its full height: the unit capsule (2 high) is scaled by half of it.
  const Vec3 end = model->parts[1].local().ApplyToPoint({0, 1, 0});
  // The tip at y = 1 is scaled by 4 / 2 to y = 2, then the 90 degree turn about x carries it to z
  // = 2. The part's offset of 1 in y does not affect z.
  EXPECT_NEAR(end.z, 2, 1e-5f);  // turned to lie along +z, 4 long about its centre
  EXPECT_EQ(qm::Model::Load("Kit/Nowhere"), nullptr);
}

TEST_F(ModelTest, FaultyPartsAreLeftOutAndNamed) {
  struct Case {
    const char* text;
    const char* problem;  // a piece of the reported problem
    size_t parts;         // the sound parts that stay
  } cases[] = {
      {R"({"parts": [{"shape": "torus"}, {"shape": "box"}]})", "part 1: unknown shape", 1},
      {R"({"parts": [{"shape": "box", "color": "shirt"}]})", "no colour named \"shirt\"", 0},
      {R"({"parts": [{"shape": "box", "color": "#12345"}]})", "not #rrggbb", 0},
      {R"({"parts": [{"shape": "box", "at": [1, 2]}]})", "not [x, y, z]", 0},
      {R"({"include": ["Bad/Missing"], "parts": [{"shape": "box"}]})", "which has no file", 1},
      {R"({"include": ["Bad/Loop"], "parts": [{"shape": "box"}]})", "which includes it back", 1},
      {R"([1, 2])", "not a JSON object", 0},
      {R"({"parts": [{"shape": "box")", "not a JSON object", 0},
  };
  // These two files include each other, giving the loop case a cycle that must be reported instead
  // of followed forever.
  WriteModel("Bad/Loop", R"({"include": ["Bad/Loop2"]})");
  WriteModel("Bad/Loop2", R"({"include": ["Bad/Loop"]})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The case text is parsed directly, while its includes are still looked up among the written
    // files.
    auto model = qm::Model::Parse("Bad/Case", c.text);
    // Exactly one problem per case: a fault must not set off further reports, and a sound part
    // beside it must stay.
    ASSERT_EQ(model->problems.size(), 1u);
    EXPECT_NE(model->problems.front().find(c.problem), std::string::npos) << model->problems.front();
    EXPECT_EQ(model->parts.size(), c.parts);
  }
}

TEST_F(ModelTest, PartsAreDrawnOnTheirNodesInTheRenderersOwnColours) {
  WriteModel("Figure", R"({"palette": {"metal": "#000000"}, "parts": [
    {"shape": "box", "size": [2, 2, 2], "color": "metal"},
    {"shape": "sphere", "node": "Arm/Hand", "at": [0, 1, 0], "color": "#ff0000"},
    {"shape": "box", "node": "Arm/Spare", "color": "#00ff00"},
    {"shape": "box", "node": "Leg", "color": "#0000ff"}]})");
  auto* body = qm::Entity::Create("Body");
  body->transform()->SetPosition({0, 0, 10});
  auto* arm = qm::Entity::Create("Arm", body->transform());
  arm->transform()->SetLocalPosition({3, 0, 0});
  qm::Entity::Create("Hand", arm->transform())->transform()->SetLocalEulerAngles({0, 0, 90});
  qm::Entity::Create("Spare", arm->transform())->SetShown(false);  // a hidden node hides its parts
  auto* look = body->Add<qm::Renderer>();
  look->SetModel("Figure");
  // Replaces the palette colour "metal" for this renderer, so the box is drawn grey although the
  // file says black.
  look->SetPaint("metal", Color(0.5f, 0.5f, 0.5f));
  // Only Leg is missing from the tree. Spare exists but is hidden, so it is not reported.
  EXPECT_EQ(look->MissingNodes(), (std::vector<std::string>{"Leg"}));
  const qm::DrawList& list = Draw();
  // Of the four parts two remain: the one on the hidden Spare and the one on the missing Leg are
  // not drawn.
  ASSERT_EQ(list.items3d.size(), 2u);
  EXPECT_EQ(list.items3d[0].color, Color(0.5f, 0.5f, 0.5f));
  // The unit box corner at 0.5 is scaled by size 2 to 1, then moved by the body's z of 10, giving
  // (1, 1, 11).
  EXPECT_EQ(list.items3d[0].world.ApplyToPoint({0.5f, 0.5f, 0.5f}), (Vec3{1, 1, 11}));
  // On the hand, turned a quarter about z: the part's "up" offset points along -x.
  const Vec3 centre = list.items3d[1].world.ApplyToPoint({0, 0, 0});
  // The arm stands at x = 3 and the turned offset adds -1, giving 2; with the arm at -3 the same
  // sum gives -4.
  EXPECT_NEAR(centre.x, 2, 1e-5f);
  EXPECT_NEAR(centre.y, 0, 1e-5f);
  EXPECT_EQ(list.items3d[1].color, Color(1, 0, 0));
  arm->transform()->SetLocalPosition({-3, 0, 0});  // the part follows its node
  EXPECT_NEAR(Draw().items3d[1].world.ApplyToPoint({0, 0, 0}).x, -4, 1e-5f);
  // Set on the body alone, yet the part on the hand disappears too: the layer of the renderer's
  // object decides, not that of the node.
  body->layer = 9;  // a layer the camera does not show
  EXPECT_TRUE(Draw().items3d.empty());
}

TEST_F(ModelTest, AnAnchoredModelFollowsItsAnchorAndShowsByItsOwnObject) {
  WriteModel("Gun", R"({"parts": [{"shape": "box", "at": [0, 0, 1]}]})");
  auto* hand = qm::Entity::Create("Hand");
  hand->transform()->SetPosition({1, 2, 10});
  auto* gun = qm::Entity::Create("Gun");
  gun->transform()->SetPosition({50, 50, 50});  // where the weapon object itself stands does not matter
  auto* look = gun->Add<qm::Renderer>();
  look->SetModel("Gun");
  look->SetAnchor(hand->transform());
  ASSERT_EQ(Draw().items3d.size(), 1u);
  // The anchor at (1, 2, 10) plus the part's offset of 1 along z gives (1, 2, 11).
  EXPECT_EQ(Draw().items3d[0].world.ApplyToPoint({0, 0, 0}), (Vec3{1, 2, 11}));
  gun->SetShown(false);
  EXPECT_TRUE(Draw().items3d.empty());
  gun->SetShown(true);
  qm::Destroy(hand);
  // Destruction takes effect at the end of a frame, so one must pass before the anchor counts as
  // gone.
  Step();
  EXPECT_TRUE(Draw().items3d.empty()) << "a model whose anchor is gone is not drawn";
}

TEST_F(ModelTest, EffectsShowWhilePlayingGrowingAndHeatedPartsGlow) {
  // The part sits 1 above the root, so the height of its centre equals the current growth factor,
  // which runs from 1 to 3.
  WriteModel("Flash", R"({"grow": [1, 3], "parts": [{"shape": "sphere", "at": [0, 1, 0]}]})");
  WriteModel("Barrel", R"({"heat": {"value": "_MixValue", "color": "#ff0000"}, "parts": [
    {"shape": "box", "color": "#000000", "heats": true}, {"shape": "box", "color": "#000000"}]})");
  auto* fx = qm::Entity::Create("Fx");
  fx->transform()->SetPosition({0, 0, 10});
  auto* burst = fx->Add<qm::Particles>();
  burst->duration = 1;
  fx->Add<qm::Renderer>()->SetModel("Flash");
  EXPECT_TRUE(Draw().items3d.empty()) << "not playing";
  burst->Play();
  ASSERT_EQ(Draw().items3d.size(), 1u);
  const float early = Draw().items3d[0].world.ApplyToPoint({0, 0, 0}).y;
  StepSeconds(0.5);
  const float later = Draw().items3d[0].world.ApplyToPoint({0, 0, 0}).y;
  EXPECT_GT(later, early + 0.5f) << "it grows about its root";
  EXPECT_LE(later, 3.0f);
  // Half a second has already played, so one more passes the duration of 1.
  StepSeconds(1);
  EXPECT_TRUE(Draw().items3d.empty()) << "played out";
  qm::Destroy(fx);

  auto* barrel = qm::Entity::Create("Barrel");
  barrel->transform()->SetPosition({0, 0, 10});
  auto* look = barrel->Add<qm::Renderer>();
  look->SetModel("Barrel");
  EXPECT_EQ(Draw().items3d[0].color, Color(0, 0, 0)) << "cool without the value";
  look->SetFloat("_MixValue", 0.25f);
  const qm::DrawList& hot = Draw();
  ASSERT_EQ(hot.items3d.size(), 2u);
  // The value works in reverse: at 0.25 the black part has moved three quarters of the way to the
  // red heat colour.
  EXPECT_NEAR(hot.items3d[0].color.r, 0.75f, 1e-5f);
  EXPECT_EQ(hot.items3d[1].color, Color(0, 0, 0)) << "a part that does not heat";
}

}  // namespace
