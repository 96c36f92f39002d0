// The battle popups' templates: each Register call adds its popup's template under "Panels/".
#pragma once

namespace game {

// The star variant of the result screen, for the levels that award stars.
inline constexpr const char* kStarResultTemplate = "Panels/Star/SettleMentPanel";

// The result screen in both variants.
void RegisterSettleMentPopup();
void RegisterPausePopup();
void RegisterEndlessPopup();
void RegisterMinLevelPopup();

}  // namespace game
