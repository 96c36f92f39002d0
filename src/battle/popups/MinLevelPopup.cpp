// Template of the dialog that asks whether to leave the battle.
#include "battle/popups/Popups.h"

#include "battle/popups/MinLevelPanel.h"
#include "battle/popups/TwoButtonDialog.h"
#include "framework/popups/RegisterPopup.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;

Entity* BuildMinLevelPanel(Transform* parent) {
  return TwoButtonDialog(parent, "LEAVE?", "离开战斗？", "btn_home", &MinLevelPanel::btn_home, "btn_continue",
                         &MinLevelPanel::btn_continue)
      ->entity();
}

}  // namespace

void RegisterMinLevelPopup() { RegisterPopup(ComPanelType::MinLevelPanel, BuildMinLevelPanel); }

}  // namespace game
