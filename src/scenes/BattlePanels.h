// The battle scenes' panel list.
#pragma once

#include <vector>

#include "platform/core/Assets.h"

namespace game {

// The toast, the spinner, the result screen (its star variant when `starResult`) and the
// pause, endless-break and home-or-continue dialogs.
std::vector<qm::Template> BattlePanelList(bool starResult);

}  // namespace game
