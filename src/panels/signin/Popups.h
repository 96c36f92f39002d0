// The sign-in popup's template under "Panels/".
#pragma once

namespace game {

void RegisterSignInPopup();

}  // namespace game
