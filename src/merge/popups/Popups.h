// The merge popups' templates: each Register call adds its popup's template (and the
// templates of its rows) under "Panels/".
#pragma once

namespace game {

void RegisterSpeedPopup();
void RegisterTimePropPopup();
void RegisterOfflinePopup();
void RegisterStorePopup();

}  // namespace game
