// The battle's home-or-continue dialog: it stops game time; home leaves for the merge
// screen and gives one stamina point back, continue goes back to the battle. Its buttons
// act on a click (press and release on the button).
#pragma once

#include "framework/ComPanelType.h"
#include "framework/PanelBase.h"

class MinLevelPanel : public PanelBase {
 public:
  static constexpr ComPanelType kKind = ComPanelType::MinLevelPanel;

  qm::Handle<qm::Entity> btn_home, btn_continue;

  void OnEnter() override;
  void OnExit() override { transform()->SetLocalScale(qm::Vec3::zero()); }
  void OnPause() override {}
  void OnResume() override {}
  void Start() override;

  void home();
  void Continue();
};
