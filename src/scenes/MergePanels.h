// The popup templates of the merge scene ("Panels/" + the panel kind's name) and its panel
// list.
#pragma once

#include <vector>

#include "framework/popups/RegisterPopup.h"
#include "platform/Assets.h"

class ComposeUIManager;

namespace game {

// Registers the templates of the merge scene's popups.
void RegisterMergePanels();
void RegisterRewardPopups();
void RegisterProgressPopups();
void RegisterIncomePopups();
void RegisterSettingsPopups();
void RegisterSignInPopup();
void RegisterWheelPopup();
void RegisterTutorialPopup();
void RegisterTaskPopups();
// HUD parts the progression panels draw: a hidden "Free" marker on a button; the wheel
// button's two icons, its label and its marker.
void AddFreeMarker(qm::Entity* button);
void AddWheelButtonParts(qm::Entity* button);
// The commander-task button's two marks and the rank button's red dot and info mark.
void AddTaskButtonParts(qm::Entity* button);
void AddRankButtonParts(qm::Entity* button);
void RegisterStorePopup();
void RegisterSuperRewardPopup();
void RegisterGunSelectPopups();
void RegisterGiftPopups();
// The HUD's piggy bank (btn_CunQian and its read-out) under `parent`.
void BuildPiggyBank(qm::Transform* parent, ComposeUIManager* hud);
// The merge scene's panel list: the toast, the spinner and every merge popup.
std::vector<qm::Prefab> MergePanelList();

}  // namespace game
