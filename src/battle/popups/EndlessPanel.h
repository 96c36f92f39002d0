// The endless mode's break dialog: home ends the run on the result screen, continue goes
// on to the next stage. It leaves the game time as it finds it.
#pragma once

#include "framework/ComPanelType.h"
#include "framework/PanelBase.h"

class EndlessPanel : public PanelBase {
 public:
  static constexpr ComPanelType kKind = ComPanelType::EndlessPanel;

  qm::Handle<qm::Entity> homeButton, continueButton;

  void OnEnter() override { transform()->SetLocalScale(qm::Vec3::one()); }
  void OnExit() override { transform()->SetLocalScale(qm::Vec3::zero()); }
  void Start() override;

  void ClickHome();
  void ClickContinue();
};
