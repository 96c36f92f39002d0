// The reward popups' templates: each Register call adds its popup's template (and the
// templates of its icons) under "Panels/".
#pragma once

namespace game {

void RegisterRewardPopup();
void RegisterRewardTipsPopup();
void RegisterSuperRewardPopup();

}  // namespace game
