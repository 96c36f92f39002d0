// Templates of the framework's own objects: the two sound-source templates, the toast and
// the spinner.
#pragma once

namespace game {

inline constexpr const char* kTipsPanelTemplate = "Panels/TipsPanel";
inline constexpr const char* kJuHuaPanelTemplate = "Panels/JuHuaPanel";

// Registers "ComResources/Sound/EffectClip", "ComResources/Sound/BgmClip",
// kTipsPanelTemplate and kJuHuaPanelTemplate with the running engine.
void RegisterFrameworkTemplates();

}  // namespace game
