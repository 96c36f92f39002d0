// Template of the pause dialog: the level, home and continue.
#include "battle/popups/Popups.h"

#include "battle/popups/PausePanel.h"
#include "battle/popups/TwoButtonDialog.h"
#include "framework/popups/RegisterPopup.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;

// The member pointers let the dialog builder store its two buttons in the handles that
// PausePanel::Start binds.
Entity* BuildPausePanel(Transform* parent) {
  auto* panel = TwoButtonDialog(parent, "PAUSED", "暂停", "homeButton", &PausePanel::homeButton, "continueButton",
                                &PausePanel::continueButton);
  // The label is added on top of the shared two-button layout. PausePanel::OnEnter fills it at
  // each opening; without it, OnEnter still pauses but writes no text.
  panel->CurrentLevel = BoldLabel(Rect("CurrentLevel", panel->content(), {600, 90}, {0, 60}), 64, kPopupText);
  return panel->entity();
}

}  // namespace

void RegisterPausePopup() { RegisterPopup(ComPanelType::PausePanel, BuildPausePanel); }

}  // namespace game
