// The progression popups' templates: each Register call adds its popup's template under
// "Panels/".
#pragma once

namespace game {

void RegisterLevelUpPopup();
void RegisterPlayerLevelPopup();
void RegisterUnlockPopup();

}  // namespace game
