// The gift popups' templates: each Register call adds its popup's template (and the
// templates of its rows) under "Panels/".
#pragma once

namespace game {

void RegisterDailyADPopup();
void RegisterPigPopup();
void RegisterWuRenJiPopup();
void RegisterAirDropPopup();
void RegisterAddTiLiPopup();

}  // namespace game
