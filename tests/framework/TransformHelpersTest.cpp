/*
 * Checks small scene helpers on entities built in code: child search, child removal, single-axis
 * position setters, the frame-rate label and the screenshot tool. Most tests use the shared engine
 * fixture, which draws nothing. The capture test needs a backend that reports real frames, so it
 * builds its own engine around one that records each path it is asked to write. The screenshot
 * tool is switched through a global setting, so both of its tests turn that setting off again
 * before they check the results.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/ExtraTransform.h"
#include "framework/JiePing.h"
#include "framework/PointManager.h"
#include "framework/ShowFPS.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/io/Settings.h"
#include "support/EngineFixture.h"

namespace {

using qm::Entity;

class HelpersTest : public qmtest::EngineTest {};

TEST_F(HelpersTest, FindInAllChildSearchesDepthFirstAndSkipsInactiveUnlessAsked) {
  auto* root = Entity::Create("Root");
  auto* a = Entity::Create("A", root->transform());
  // Two entities are named Target, one under A and one under B. The search must return this one,
  // because A's branch comes first.
  auto* deep = Entity::Create("Target", a->transform());
  auto* b = Entity::Create("B", root->transform());
  Entity::Create("Target", b->transform());
  auto* hidden = Entity::Create("Hidden", b->transform());
  auto* onlyInactive = Entity::Create("Secret", hidden->transform());
  // Only the parent is hidden, so Secret is inactive through its ancestor and not by its own flag.
  hidden->SetShown(false);

  // The search starts with the given transform itself, not with its children.
  EXPECT_EQ(ExtraTransform::FindInAllChild(root->transform(), "Root", false), root->transform());
  EXPECT_EQ(ExtraTransform::FindInAllChild(root->transform(), "Target", false), deep->transform());
  EXPECT_EQ(ExtraTransform::FindInAllChild(root->transform(), "Secret", false), nullptr);
  EXPECT_EQ(ExtraTransform::FindInAllChild(root->transform(), "Secret", true), onlyInactive->transform());
  EXPECT_EQ(ExtraTransform::FindInAllChild(root->transform(), "None", true), nullptr);
}

TEST_F(HelpersTest, ClearChildRemovesEveryChildAtTheEndOfTheFrame) {
  auto* root = Entity::Create("List");
  for (int i = 0; i < 3; ++i) Entity::Create(std::to_string(i), root->transform());
  ExtraTransform::ClearChild(root->transform());
  // Removal is put off to the end of the frame, so code that counts or refills the list in the
  // same frame still sees the old children.
  EXPECT_EQ(root->transform()->childCount(), 3);
  Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(HelpersTest, WorldAndLocalCoordinatesAreSetApart) {
  auto* parent = Entity::Create("P");
  parent->transform()->SetPosition({10, 0, 0});
  auto* t = Entity::Create("C", parent->transform())->transform();
  ExtraTransform::SetPositionX(t, 4);  // world 4 = local -6 under the parent at 10
  // The parent's y is 0, so local 5 is also world 5, and the y setter must leave the x set above
  // alone.
  ExtraTransform::SetlocalPositionY(t, 5);
  EXPECT_NEAR(t->localPosition().x, -6, 1e-4);
  EXPECT_NEAR(t->position().y, 5, 1e-4);
}

TEST_F(HelpersTest, ANewCoverPointIsFree) {
  auto* point = Entity::Create("Point")->Add<PointManager>();
  EXPECT_TRUE(point->IsEmptyPoint);
  EXPECT_EQ(point->CurrentType, PointType::Left);
}

TEST_F(HelpersTest, ShowFpsReadsTheFrameRate) {
  auto* label = Entity::CreateUI("FPS");
  auto* text = label->Add<qm::Text>();
  engine->BeginBuild();
  label->Add<ShowFPS>()->fpsText = text;
  engine->EndBuild();
  StepSeconds(1.1);
  // stof throws unless the text begins with a number, so the label may not put a word before the
  // rate.
  EXPECT_NEAR(std::stof(text->text), 60, 2);
}

// The screenshot tool: off unless asked for, and silent without a frame to capture.
TEST_F(HelpersTest, ScreenshotToolDoesNothingWhenOffOrHeadless) {
  const std::string folder = data.path() + "/ScreenShot";
  auto* tool = Entity::Create("Shot")->Add<JiePing>();
  StepSeconds(2);
  EXPECT_EQ(tool->index, 0);
  // With the setting on, only the headless backend keeps the tool from capturing.
  qm::Settings::Set(JiePing::kSetting, true);
  StepSeconds(2);
  qm::Settings::Set(JiePing::kSetting, false);
  EXPECT_EQ(tool->index, 0);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// A backend that draws frames: it writes an empty file for each capture.
class CaptureBackend final : public qm::Backend {
 public:
  std::vector<std::string> shots;
  bool isHeadless() const override { return false; }
  double BeginFrame(qm::FrameInput& in, qm::FrameEvents& ev) override {
    TakeInjected(in, ev);
    // A fixed frame length makes the number of captures depend on the steps alone and not on the
    // machine's speed.
    return 1.0 / 60.0;
  }
  void Present(const qm::FrameData&) override {}
  void PlayAudio(int, const qm::SoundClip&, float, float, bool) override {}
  void StopAudio(int) override {}
  void PauseAudio(int, bool) override {}
  bool Screenshot(const std::string& path, std::string* error) override {
    // Opening a stream creates the file but no directories, so the tool must have made the
    // ScreenShot folder before it asks for a capture.
    std::ofstream out(path);
    if (!out) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    shots.push_back(path);
    return true;
  }
};

TEST(ScreenshotToolTest, WhenOnItWritesNumberedCapturesEveryHalfSecond) {
  qmtest::TempDir data;
  qm::App::Configure(data.path(), "English");
  // Declared before the engine, which holds on to it, so that it is destroyed after the engine.
  CaptureBackend backend;
  auto engine = std::make_unique<qm::Engine>(backend);
  qm::Settings::Set(JiePing::kSetting, true);
  Entity::Create("Shot")->Add<JiePing>();
  // 95 / 60 = 1.58 s covers the captures at 0.5, 1.0 and 1.5 s and stops well short of a fourth at
  // 2.0 s.
  for (int i = 0; i < 95; ++i) engine->Step();  // 1.58 s
  qm::Settings::Set(JiePing::kSetting, false);
  const std::string folder = data.path() + "/ScreenShot";
  EXPECT_EQ(backend.shots, (std::vector<std::string>{folder + "/1.png", folder + "/2.png", folder + "/3.png"}));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/3.png"));
  engine.reset();
}

}  // namespace
