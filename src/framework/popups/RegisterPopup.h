// Where the popup templates are registered: "Panels/" + the panel kind's name.
#pragma once

#include "framework/ComPanelType.h"
#include "platform/core/Assets.h"

namespace game {

inline constexpr const char* kPanelFolder = "Panels/";

// Registers `build` as the template of the popup `kind` (kPanelFolder + its name).
void RegisterPopup(ComPanelType kind, qm::TemplateBuilder build);

}  // namespace game
