// The popup templates of the merge scene ("Panels/" + the panel kind's name) and its panel
// list.
#pragma once

#include <vector>

#include "platform/core/Assets.h"

namespace game {

// Registers the templates of the merge scene's popups.
void RegisterMergePanels();
// The merge scene's panel list: the toast, the spinner and every merge popup.
std::vector<qm::Template> MergePanelList();

}  // namespace game
