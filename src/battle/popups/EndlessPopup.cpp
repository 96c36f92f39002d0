// Template of the endless mode's break between waves.
#include "battle/popups/Popups.h"

#include "battle/popups/EndlessPanel.h"
#include "battle/popups/TwoButtonDialog.h"
#include "framework/popups/RegisterPopup.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;

// TwoButtonDialog gets each button's name together with a pointer to the panel member for it, so
// the built panel carries the handles that EndlessPanel::Start binds.
Entity* BuildEndlessPanel(Transform* parent) {
  return TwoButtonDialog(parent, "BREAK", "休息一下", "homeButton", &EndlessPanel::homeButton, "continueButton",
                         &EndlessPanel::continueButton)
      ->entity();
}

}  // namespace

void RegisterEndlessPopup() { RegisterPopup(ComPanelType::EndlessPanel, BuildEndlessPanel); }

}  // namespace game
