// The popup stack. Each kind of panel is made once per scene from the template of the
// same name in the current scene's panel list and placed under "PopUpWindows"; pushing a
// panel pauses the one below, popping resumes it. Lives for the whole run.
//
// Scene panel lists: a scene controller publishes its list when it is created, with
// PublishPanelList(owner kind, itself, &its list), and the stack reads it while that
// controller is alive. The merge controller's list wins over the battle HUD's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/ComPanelType.h"
#include "framework/MonoSingleton.h"
#include "framework/PanelBase.h"
#include "platform/core/Assets.h"

class PanelManager : public MonoSingleton<PanelManager> {
 public:
  enum class ListOwner { ComposeGameController, UIManager };

  // `list` must live as long as `owner`; a null owner withdraws the list.
  static void PublishPanelList(ListOwner who, const qm::Object* owner, const std::vector<qm::Template>* list);
  // The list of the current scene, or null.
  static const std::vector<qm::Template>* CurrentPanelList();
  // Template name: the last part of the template's resource path.
  static std::string TemplateName(const qm::Template& prefab);

  // Kind to template. Only found templates are kept: a kind missing from one scene's
  // list is looked up again in the next.
  std::map<ComPanelType, qm::Template> panelOcjectDic;
  std::map<ComPanelType, qm::Handle<PanelBase>> panelDict;
  std::vector<qm::Handle<PanelBase>> panelBases;  // top = back()
  qm::Handle<qm::Transform> panelParent;

  void PushPanel(ComPanelType panelType, bool once = false);
  void PopPanel(bool once = false);
  // Closes `panel` wherever it stands on the stack (every entry of it) with one OnExit;
  // the panel then on top resumes when `panel` was the top. A panel not on the stack is
  // left alone.
  void ClosePanel(PanelBase* panel);
  // Shows a panel without stacking it (the toast).
  void PushTips(ComPanelType panelType, bool once = false);
  PanelBase* GetPanel(ComPanelType panelType);
  PanelBase* GetPopPeek();
  // True while `panel` is on the stack.
  [[nodiscard]] bool IsOpen(const PanelBase* panel) const;
  PanelBase* GetPanelPeek() { return GetPopPeek(); }
  PanelBase* GetUI(ComPanelType panelType);
  void SetDefaultPopPanel(ComPanelType panelType, PanelBase* basePanel);
  // Forgets this scene's instances and the stack; the template map stays.
  void ClearAll();
  void LoadScene(const std::string& name);
  void LoadScene(const std::string& name, float time);

  void OnCreate() override;
  void Start() override;

 private:
  // True when the template of `panelType` is known; logs a line when it is not.
  bool SetDic(ComPanelType panelType);
  qm::Transform* PanelParent();
  void DropGone();
  qm::Routine LoadLater(std::string name, float time);
};
