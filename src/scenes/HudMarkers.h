// HUD parts drawn on the merge HUD's buttons.
#pragma once

namespace qm {
class Entity;
class Transform;
}  // namespace qm

class ComposeUIManager;

namespace game {

// A hidden "Free" marker on a button; the wheel button's two icons, its label and its marker.
void AddFreeMarker(qm::Entity* button);
void AddWheelButtonParts(qm::Entity* button);
// The commander-task button's two marks and the rank button's red dot and info mark.
void AddTaskButtonParts(qm::Entity* button);
void AddRankButtonParts(qm::Entity* button);
// The HUD's piggy bank (btn_CunQian and its read-out) under `parent`.
void BuildPiggyBank(qm::Transform* parent, ComposeUIManager* hud);

}  // namespace game
