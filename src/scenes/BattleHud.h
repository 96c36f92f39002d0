// The battle canvas: the HUD `UIManager` with its read-outs, buttons, pop-ups, touch panel
// and crosshair, the arrow pool and "PopUpWindows".
#pragma once

#include "platform/core/Entity.h"

class UIManager;

namespace game {

UIManager* BuildBattleHud();

}  // namespace game
