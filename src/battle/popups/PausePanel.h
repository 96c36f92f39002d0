// The battle's pause dialog: game time stops while it is open; home leaves for the merge
// screen (which pays the battle's seconds), continue goes back to the battle.
#pragma once

#include "framework/ComPanelType.h"
#include "framework/PanelBase.h"

namespace qm { class Text; }

class PausePanel : public PanelBase {
 public:
  static constexpr ComPanelType kKind = ComPanelType::PausePanel;

  qm::Handle<qm::Text> CurrentLevel;
  qm::Handle<qm::Entity> homeButton, continueButton;

  void OnEnter() override;
  void OnExit() override;
  void Start() override;

  void ClickHome();
  void ClickContinue();
};
