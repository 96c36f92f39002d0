// The task popups' templates: each Register call adds its popup's template (and the
// template of its rows) under "Panels/".
#pragma once

namespace game {

void RegisterTaskPopup();
void RegisterRankPopup();
void RegisterMissionPopup();

}  // namespace game
