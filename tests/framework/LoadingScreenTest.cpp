/*
 * Plays the loading screen frame by frame and checks the percentage count, the moment of the scene
 * switch and the load-success event. LoadManager raises nowProcess, writes it to a text and lets
 * its background load switch scenes once the count is at 100. A probe script records the text at
 * the end of each frame, because after the switch the text can no longer be looked up. One case
 * holds the switch back by replacing the load object, to show that the event is not repeated.
 */
#include <regex>
#include <string>
#include <vector>

#include "framework/LoadManager.h"
#include "framework/SaveDataCom.h"
#include "platform/device/AdSdk.h"
#include "platform/device/AttributionSdk.h"
#include "platform/Engine.h"
#include "scenes/GameSetup.h"
#include "scenes/StartScene.h"
#include "services/LogServerManager.h"
#include "support/EngineFixture.h"

namespace {

// Keeps what the percentage text shows in each frame, as it is drawn.
class ShownProbe : public qm::Script {
 public:
  // Has to be set before the first frame, since AfterUpdate writes through it without a check.
  std::vector<std::string>* shown = nullptr;
  qm::Handle<qm::Text> text;
  // Runs after the ordinary updates, so it sees the text the frame ends with and not the one it
  // began with.
  void AfterUpdate() override { shown->push_back(text->text); }
};

// A launch: the game's scenes, with a small merge scene when the real one is not there.
class LoadingScreenTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGame();
    if (!qm::SceneLoader::HasScene("demo")) engine->RegisterScene("demo", [] { qm::Entity::Create("Board"); });
  }
  std::string SceneName() { return qm::SceneLoader::CurrentScene()->name(); }
  // Usable only while the loading scene is current, as it dereferences the found text directly.
  std::string Shown() { return qm::Entity::Find("Canvas/ProgressSliderText")->Get<qm::Text>()->text; }
};

struct LoadCase {
  const char* name;
  int loadFrames;  // frames the background load takes to reach 90 %
};

TEST_F(LoadingScreenTest, TheCountRisesOnePointPerFrameAndTheMergeSceneWaitsForHundred) {
  const std::regex format(R"(\d{1,3}\.\d{2}%)");
  for (const LoadCase c : {LoadCase{"ready at once", 1}, LoadCase{"usual", 30}, LoadCase{"slow", 160}}) {
    SCOPED_TRACE(c.name);
    // Set before the scene loads, because that scene starts the background load.
    engine->backgroundLoadFrames = c.loadFrames;
    engine->LoadSceneNow(game::FirstScene());
    ASSERT_EQ(SceneName(), "start");
    EXPECT_EQ(Shown(), "0.00%");
    // Drops events tracked up to here, so the count at the end belongs to this pass.
    qm::AttributionSdk::Reset();
    std::vector<std::string> drawn;
    auto* probe = qm::Entity::Create("Probe")->Add<ShownProbe>();
    probe->shown = &drawn;
    probe->text = qm::Entity::Find("Canvas/ProgressSliderText")->Get<qm::Text>();

    int frames = 0, last = 0;
    // The limit of 400 frames keeps a load that never switches from hanging the test.
    while (SceneName() == "start" && frames < 400) {
      Step();
      ++frames;
      // The switch may have happened inside this Step, and then there is no loader or text left to
      // look at.
      if (SceneName() != "start") break;
      auto* loader = qm::FindFirst<LoadManager>();
      ASSERT_NE(loader, nullptr);
      ASSERT_TRUE(loader->_async);
      const std::string shown = Shown();
      ASSERT_TRUE(std::regex_match(shown, format)) << shown;
      EXPECT_EQ(shown, std::to_string(loader->nowProcess) + ".00%");
      // At one point a frame, even a load that is ready at once needs 100 frames to reach 100.
      EXPECT_LE(loader->nowProcess - last, 1) << "more than one point in a frame";
      EXPECT_GE(loader->nowProcess, last);
      // Until the load is ready at 0.9 the count may not run ahead of it: at a progress of 0.45 it
      // may show 45 at most.
      if (loader->_async->progress < 0.9f) {
        EXPECT_LE(loader->nowProcess, static_cast<int>(loader->_async->progress * 100));
      }
      last = loader->nowProcess;
    }
    EXPECT_EQ(SceneName(), "demo");
    EXPECT_GE(frames, 100) << "the merge scene came before the count reached 100";
    // The probe also ran in the frame that ended with the switch, so there is one entry per frame.
    ASSERT_EQ(drawn.size(), static_cast<size_t>(frames));
    EXPECT_EQ(drawn.back(), "100.00%") << "the last frame of the loading screen shows 100 %";
    // With 99 just before the end, 100 was on screen for a single frame.
    EXPECT_EQ(drawn[drawn.size() - 2], "99.00%");
    // A quick load may add two frames to the 100 that the count takes.
    if (c.loadFrames <= 10) {
      EXPECT_LE(frames, 102);
    }

    // The load-success event went out once, although the switch took to the end of its frame.
    Step(10);
    int successes = 0;
    for (const auto& e : qm::AttributionSdk::tracked()) successes += e.name == "LogLoadSuccess";
    EXPECT_EQ(successes, 1);
    // The root entity and the save record are dropped so that the next pass launches afresh.
    qm::Destroy(qm::Entity::Find("GameRoot"));
    Step();
    SaveDataCom::Unload();
  }
}

// A merge scene whose activation keeps the loading screen at 100 for many frames.
using HeldActivationTest = qmtest::EngineTest;

TEST_F(HeldActivationTest, TheLoadSuccessIsPostedOnceWhileTheSwitchWaits) {
  SaveDataCom::Unload();
  qm::AttributionSdk::Reset();
  engine->RegisterScene("held", [] {
    qm::Entity::Create("Services")->Add<LogServerManager>();
    qm::Entity::CreateUI("Canvas")->Add<LoadManager>();
  });
  engine->LoadSceneNow("held");
  Step();
  auto* loader = qm::FindFirst<LoadManager>();
  ASSERT_NE(loader, nullptr);
  // Takes the place of the load the manager started itself. Nobody acts on its allowSwitch, so the
  // screen stays.
  loader->_async = std::make_shared<qm::SceneLoad>();  // ready, and never switching
  loader->_async->progress = 0.9f;
  loader->_async->allowSwitch = false;
  // 100 frames bring the count to 100 and the rest leave it waiting there, where a repeated event
  // would show.
  Step(160);
  EXPECT_EQ(loader->nowProcess, 100);
  EXPECT_TRUE(loader->_async->allowSwitch);
  std::vector<std::string> names;
  for (const auto& e : qm::AttributionSdk::tracked()) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"open", "LogLoadSuccess"}));
  SaveDataCom::Unload();
}

TEST(LoadingScreenText, ShowsTheShareWithTwoDecimals) {
  EXPECT_EQ(LoadManager::PercentText(0, 0), "0.00%");
  EXPECT_EQ(LoadManager::PercentText(0, 37), "37.00%");
  // The count covers the part left after the first argument: 0.25 + 0.75 * 0.5 = 0.625.
  EXPECT_EQ(LoadManager::PercentText(0.25f, 50), "62.50%");
  EXPECT_EQ(LoadManager::PercentText(0.1f, 100), "100.00%");
}

}  // namespace
