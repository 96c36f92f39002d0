// A quit in the first frame of a scene, before any of its components has started: each
// component's destruction takes back only what its start gave (the event-bus listeners
// above all), so nothing is reported.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/ComPanelType.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "scenes/BattleScenes.h"
#include "scenes/StartScene.h"
#include "scenes/TutorialScenes.h"
#include "support/DrivenTest.h"
#include "support/GameProcess.h"

namespace {

std::vector<std::string> AllScenes() {
  std::vector<std::string> out = {game::kStartScene, LoadSceneManager::ComposeScene, game::kBattleTutorialScene,
                                  game::kSwipeTutorialScene};
  for (const std::string& name : game::BattleSceneNames()) out.push_back(name);
  return out;
}

std::vector<std::string> Reports() {
  std::vector<std::string> out;
  for (const qm::LogLine& l : qm::Console::TakeNew())
    if (l.type == qm::LineKind::Exception) out.push_back(l.text);
  return out;
}

class FirstFrameQuit : public qmtest::DrivenTest {
 protected:
  void SetUp() override {
    DrivenTest::SetUp();
    Drive("set HaveComputeEnterGame true");
    Drive("set XinShouLevel 1");
  }
  void NewRun() {
    engine = std::make_unique<qm::Engine>(backend);
    game::RegisterGame();
  }
  // Ends the run as the game's exit does: every object is destroyed.
  void EndRun() {
    Drive("quit");
    engine.reset();
  }
};

TEST_F(FirstFrameQuit, NoSceneReportsAnythingWhenLeftBeforeItsFirstFrame) {
  for (const std::string& scene : AllScenes()) {
    SCOPED_TRACE(scene);
    if (!engine) NewRun();
    qm::Console::TakeNew();
    Drive("load \"" + scene + "\"");
    EXPECT_NE(Drive("scene").find(scene), std::string::npos);
    EndRun();
    EXPECT_EQ(Reports(), std::vector<std::string>{});
  }
}

// Every popup of a scene made in the frame before the quit, none of them started yet.
TEST_F(FirstFrameQuit, PanelsMadeJustBeforeTheQuitReportNothing) {
  for (const std::string& scene : {LoadSceneManager::ComposeScene, std::string("Level1")}) {
    SCOPED_TRACE(scene);
    if (!engine) NewRun();
    Drive("load " + scene);
    Step();
    const std::vector<qm::Template>* list = PanelManager::CurrentPanelList();
    ASSERT_TRUE(list && !list->empty());
    int kinds = 0, made = 0;
    for (const qm::Template& panel : *list)
      for (int kind = 0; kind <= static_cast<int>(ComPanelType::TaskPanel); ++kind)
        if (ToString(static_cast<ComPanelType>(kind)) == PanelManager::TemplateName(panel)) {
          ++kinds;
          if (PanelManager::Instance()->GetPanel(static_cast<ComPanelType>(kind))) ++made;
        }
    EXPECT_GE(kinds, 5);
    EXPECT_EQ(made, kinds);
    qm::Console::TakeNew();
    EndRun();
    EXPECT_EQ(Reports(), std::vector<std::string>{});
  }
}

// As a player sees it: the merge screen quit in its first frame writes nothing to stderr.
TEST(FirstFrameQuitRun, TheMergeScreenQuitInItsFirstFrameWritesNothing) {
  qmtest::TempDir data, scripts;
  const std::string script = scripts.path() + "/quit.txt";
  std::ofstream(script) << "load demo\nquit\n";
  qmtest::UseShippedSettings();
  qmtest::GameRun run = qmtest::RunGame({"--headless", "--data-dir", data.path(), "--script", script});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
}

}  // namespace
