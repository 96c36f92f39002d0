// The settings popups' templates: each Register call adds its popup's template under
// "Panels/".
#pragma once

namespace game {

void RegisterSettingPopup();
void RegisterRatePopup();
void RegisterChartsPopup();

}  // namespace game
