// A headless engine with the run's host object (game manager, panel stack, sound manager),
// a canvas with "PopUpWindows" and a scene controller that publishes a panel list.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "framework/ComAudio.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"
#include "platform/driver/Driver.h"
#include "scenes/FrameworkTemplates.h"
#include "support/EngineFixture.h"

namespace qmtest {

// Stands in for the merge controller: publishes its panel list while it lives.
class PanelListOwner : public qm::Script {
 public:
  std::vector<qm::Template> panels;
  void OnCreate() override {
    PanelManager::PublishPanelList(PanelManager::ListOwner::ComposeGameController, this, &panels);
  }
};

class FrameworkScene : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterFrameworkTemplates();
    engine->RegisterScene("test", [this] { BuildScene(); });
    engine->LoadSceneNow("test");
    auto* host = qm::Entity::Create("GameRoot");
    host->Add<GameManager>();
    host->Add<PanelManager>();
    host->Add<ComAudio>();
    Step();
  }

  // The scene's panel templates; tests add theirs before the scene is built.
  virtual void AddPanels(std::vector<qm::Template>& panels) {
    panels.push_back(qm::Assets::LoadTemplate(game::kTipsPanelTemplate));
  }

  void BuildScene() {
    auto* canvas = qm::Entity::CreateUI("Canvas");
    canvas->Add<qm::Canvas>();
    auto* pop = qm::Entity::CreateUI("PopUpWindows", canvas->transform());
    pop->uiTransform()->Stretch();
    auto* owner = qm::Entity::Create("Controller")->Add<PanelListOwner>();
    AddPanels(owner->panels);
  }

  PanelManager& Panels() { return *PanelManager::Instance(); }

  // One driver command ("tap Canvas/PopUpWindows/StorePanel(Clone)/Back").
  void Drive(const std::string& line) {
    std::ostringstream out;
    qm::Driver(*engine, out).Execute(line);
  }
};

}  // namespace qmtest
