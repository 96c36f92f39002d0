// The popup templates of the battle scenes and their panel list.
#pragma once

#include <vector>

#include "platform/Assets.h"

namespace game {

void RegisterBattlePopups();
// The toast, the spinner, the result screen (its star variant when `starResult`) and the
// pause, endless-break and home-or-continue dialogs.
std::vector<qm::Prefab> BattlePanelList(bool starResult);

}  // namespace game
