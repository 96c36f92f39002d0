// The gun choice popups' templates: each Register call adds its popup's template and its
// item template under "Panels/".
#pragma once

namespace game {

void RegisterNew3DSelectPopup();
void RegisterSelectPopup();

}  // namespace game
