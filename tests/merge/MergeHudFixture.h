// The merge scene with its HUD, read the way a player sees it: label texts through the
// driver, the sounds played, and the popups asked for.
#pragma once

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/PanelManager.h"
#include "merge/MergeSceneFixture.h"
#include "platform/io/Trace.h"

namespace qmtest {

class MergeHudTest : public MergeSceneTest {
 protected:
  static constexpr const char* kBuy = "Canvas/Compose/UI/BottomButtonBar/AddButton";
  static constexpr const char* kMenuHandle = "Canvas/Compose/UI/btn_Menu/Handle";
  static constexpr const char* kTip = "Canvas/PopUpWindows/TipsPanel(Clone)/Back/Content/text_Tips";

  void TearDown() override {
    MergeSceneTest::TearDown();
  }

  // Starts the scene; the console keeps lines again from here on (the board switched it off).
  void StartHud(const SaveDataCom& record) {
    Start(record);
    qm::Trace::SetLoggerEnabled(true);
    qm::Console::TakeNew();
  }

  // An object by path or by its name, also when it is inactive.
  qm::Entity* Object(const std::string& object) {
    std::ostringstream out;
    return qm::Driver(*engine, out).Resolve(object);
  }
  std::string Text(const std::string& object) { return Query("get " + object)["text"]; }
  bool Active(const std::string& object) { return Query("get " + object)["active"]; }

  // The clips played since the last call.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> out;
    // soundsSeen_ counts every record since the start, also those the bounded log dropped.
    const size_t from = soundsSeen_ > backend.audioDropped ? soundsSeen_ - backend.audioDropped : 0;
    for (size_t i = from; i < backend.audioLog.size(); ++i)
      if (backend.audioLog[i].kind == qm::HeadlessBackend::AudioRecord::Kind::Play)
        out.push_back(backend.audioLog[i].clip.substr(backend.audioLog[i].clip.rfind('/') + 1));
    soundsSeen_ = backend.audioDropped + backend.audioLog.size();
    return out;
  }

  // Closes the merge tutorial's panel, which lies over the HUD until the tutorial is done.
  void CloseTutorial() {
    PanelManager::Instance()->ClosePanel(PanelManager::Instance()->GetUI(ComPanelType::TutorialPanel));
    StepSeconds(0.3);
  }

  // The kinds on the panel stack, bottom first.
  std::vector<std::string> Stack() {
    std::vector<std::string> out;
    for (const auto& panel : PanelManager::Instance()->panelBases)
      if (panel) out.push_back(panel->entity()->name.substr(0, panel->entity()->name.find('(')));
    return out;
  }

  // The popup kinds asked for since the last call: those without a template yet (their
  // console line), then those newly on the stack.
  std::vector<std::string> TakePanels() {
    static const std::string head = "PanelManager: no template \"";
    std::vector<std::string> out;
    for (const qm::LogLine& line : qm::Console::TakeNew())
      if (line.text.rfind(head, 0) == 0)
        out.push_back(line.text.substr(head.size(), line.text.find('"', head.size()) - head.size()));
    std::set<const void*> open;
    for (const auto& panel : PanelManager::Instance()->panelBases) {
      if (!panel) continue;
      open.insert(panel.get());
      // By handle: a panel of a later scene may take the address of one seen before.
      const PanelBase* p = panel.get();
      if (std::any_of(stackSeen_.begin(), stackSeen_.end(), [p](const qm::Handle<PanelBase>& h) { return h.get() == p; }))
        continue;
      stackSeen_.emplace_back(panel.get());
      out.push_back(panel->entity()->name.substr(0, panel->entity()->name.find('(')));
    }
    std::erase_if(stackSeen_, [&open](const qm::Handle<PanelBase>& p) { return !p || !open.count(p.get()); });
    return out;
  }

  GameManager& Game() { return *qm::Ensure(GameManager::Instance.get(), "no game manager"); }

  static std::vector<int> Spaces(std::initializer_list<int> head) {
    std::vector<int> list(head);
    list.resize(12, -1);
    return list;
  }

 private:
  size_t soundsSeen_ = 0;
  std::vector<qm::Handle<PanelBase>> stackSeen_;
};

}  // namespace qmtest
