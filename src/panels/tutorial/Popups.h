// The merge tutorial panel's template under "Panels/".
#pragma once

namespace game {

void RegisterTutorialPopup();

}  // namespace game
