// The lucky wheel popup's template under "Panels/".
#pragma once

namespace game {

void RegisterRotateWheelPopup();

}  // namespace game
