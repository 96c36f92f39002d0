/*
 * Runs the popup stack: finds the template of a kind, makes its panel on first use and sends the
 * enter, exit, pause and resume calls. SetDic fills the template map from the published list,
 * GetPanel makes or reuses the instance in panelDict, and pushing, popping and closing change
 * panelBases. A closed panel is not destroyed here, so the next push of its kind can reuse it. The
 * stack holds handles, and DropGone removes dead ones before the top is used.
 */
#include "framework/PanelManager.h"

#include <algorithm>
#include <utility>

#include "framework/GameManager.h"
#include "framework/TipsPanel.h"
#include "platform/io/Trace.h"
#include "platform/core/SceneLoader.h"

using namespace qm;

namespace {
// A published list and the object that keeps it alive; `list` may be followed only while `owner`
// is still set.
struct PublishedList {
  Handle<Object> owner;
  const std::vector<Template>* list = nullptr;
};
PublishedList& Slot(PanelManager::ListOwner who) {
  static PublishedList slots[2];
  return slots[who == PanelManager::ListOwner::ComposeGameController ? 0 : 1];
}

void ShowToast(const std::string& text) {
  // Set before the push, so the text is in place when the toast enters.
  TipsPanel::tipsStr = text;
  PanelManager::Instance()->PushTips(ComPanelType::TipsPanel, false);
}
}  // namespace

void PanelManager::PublishPanelList(ListOwner who, const Object* owner, const std::vector<Template>* list) {
  PublishedList& slot = Slot(who);
  slot.owner = const_cast<Object*>(owner);
  slot.list = owner ? list : nullptr;
}

const std::vector<Template>* PanelManager::CurrentPanelList() {
  for (ListOwner who : {ListOwner::ComposeGameController, ListOwner::UIManager}) {
    const PublishedList& slot = Slot(who);
    if (slot.owner && slot.list) return slot.list;
  }
  return nullptr;
}

std::string PanelManager::TemplateName(const Template& prefab) {
  // "Prefabs/UI/TipsPanel" gives "TipsPanel"; a path without a slash is used whole.
  auto slash = prefab.path.rfind('/');
  return slash == std::string::npos ? prefab.path : prefab.path.substr(slash + 1);
}

void PanelManager::OnCreate() {
  MonoSingleton::OnCreate();
  GameManager::showTips = ShowToast;
}

void PanelManager::Start() { KeepAcrossScenes(entity()); }

bool PanelManager::SetDic(ComPanelType panelType) {
  // A template found in an earlier scene stays usable, even when the current list lacks it.
  if (panelOcjectDic.count(panelType)) return true;
  const std::string name = ToString(panelType);
  if (const auto* list = CurrentPanelList()) {
    for (const Template& p : *list) {
      if (p.valid() && TemplateName(p) == name) {
        panelOcjectDic.emplace(panelType, p);
        return true;
      }
    }
  }
  Trace::LogError("PanelManager: no template \"" + name + "\" in this scene's panel list");
  return false;
}

Transform* PanelManager::PanelParent() {
  // The handle empties when the parent object is destroyed, and the next call then looks it up
  // again. When there is no such object, null is passed on as the parent.
  if (!panelParent) {
    if (Entity* go = Entity::Find("PopUpWindows")) panelParent = go->transform();
  }
  return panelParent.get();
}

void PanelManager::DropGone() {
  std::erase_if(panelBases, [](const Handle<PanelBase>& h) { return !h; });
}

PanelBase* PanelManager::GetPanel(ComPanelType panelType) {
  // An entry whose panel has been destroyed counts as missing and is replaced below.
  if (auto it = panelDict.find(panelType); it != panelDict.end() && it->second) return it->second.get();
  if (!SetDic(panelType)) return nullptr;
  Entity* copy = CloneTemplate(panelOcjectDic[panelType], PanelParent(), false);
  if (!copy) return nullptr;
  auto* panel = copy->Get<PanelBase>();
  if (!panel) {
    Trace::LogError("PanelManager: the template \"" + ToString(panelType) + "\" has no panel component");
    // Nothing else refers to this copy, so it would otherwise stay in the scene.
    Destroy(copy);
    return nullptr;
  }
  panelDict[panelType] = panel;
  return panel;
}

void PanelManager::PushPanel(ComPanelType panelType, bool once) {
  // Checked before the pause, so a kind without a template leaves the panel below running.
  if (!SetDic(panelType)) return;
  DropGone();
  if (!panelBases.empty()) panelBases.back()->OnPause();
  PanelBase* panel = GetPanel(panelType);
  if (!panel) return;
  Handle<PanelBase> keep(panel);
  panel->entity()->SetShown(true);
  if (!keep) return;
  // `once` skips OnEnter, and with it the opening animation, but the panel is still stacked.
  // During OnEnter the panel is not yet on the stack through this push.
  if (!once) panel->OnEnter();
  if (keep) panelBases.push_back(keep);
}

void PanelManager::PopPanel(bool once) {
  DropGone();
  if (panelBases.empty()) return;
  // With `once` set nothing is taken off; the current top just gets OnResume.
  if (!once) {
    Handle<PanelBase> top = panelBases.back();
    // Taken off before OnExit, so code run from there already sees the stack without this entry.
    panelBases.pop_back();
    top->OnExit();
    // OnExit may have destroyed other panels, and the new top is used next.
    DropGone();
  }
  if (!panelBases.empty()) panelBases.back()->OnResume();
}

void PanelManager::ClosePanel(PanelBase* panel) {
  DropGone();
  if (!panel) return;
  const auto same = [panel](const Handle<PanelBase>& h) { return h.get() == panel; };
  // A second close of the same panel, such as another backdrop click during the closing animation,
  // ends here and does not run OnExit again.
  if (std::none_of(panelBases.begin(), panelBases.end(), same)) return;
  // Read before the entries are erased. With A, B, A on the stack, closing A removes both and
  // resumes B; closing B resumes nothing, as A was on top all along.
  const bool wasTop = panelBases.back().get() == panel;
  std::erase_if(panelBases, same);
  panel->OnExit();
  DropGone();
  if (wasTop && !panelBases.empty()) panelBases.back()->OnResume();
}

void PanelManager::PushTips(ComPanelType panelType, bool once) {
  if (!SetDic(panelType)) return;
  PanelBase* panel = GetPanel(panelType);
  if (!panel) return;
  Handle<PanelBase> keep(panel);
  panel->entity()->SetShown(true);
  if (keep && !once) panel->OnEnter();
}

PanelBase* PanelManager::GetPopPeek() {
  DropGone();
  return panelBases.empty() ? nullptr : panelBases.back().get();
}

bool PanelManager::IsOpen(const PanelBase* panel) const {
  return panel && std::any_of(panelBases.begin(), panelBases.end(),
                              [panel](const Handle<PanelBase>& h) { return h.get() == panel; });
}

PanelBase* PanelManager::GetUI(ComPanelType panelType) {
  auto it = panelDict.find(panelType);
  return it == panelDict.end() ? nullptr : it->second.get();
}

void PanelManager::SetDefaultPopPanel(ComPanelType panelType, PanelBase* basePanel) {
  // Registers a panel that already exists, without calling OnEnter. With null, the next GetPanel
  // of this kind makes a new one.
  panelDict[panelType] = basePanel;
  if (basePanel) panelBases.emplace_back(basePanel);
}

void PanelManager::ClearAll() {
  panelDict.clear();
  panelBases.clear();
}

void PanelManager::LoadScene(const std::string& name) {
  ClearAll();
  SceneLoader::LoadScene(name);
}

void PanelManager::LoadScene(const std::string& name, float time) { StartRoutine(LoadLater(name, time)); }

// `name` is taken by value because the routine outlives the call that started it.
Routine PanelManager::LoadLater(std::string name, float time) {
  co_await WaitSeconds(time);
  LoadScene(name);
}
