// The merge screen's HUD objects under "Canvas/Compose/UI" and the HUD component on
// "Canvas/Compose".
#pragma once

namespace qm {
class Entity;
class Transform;
}  // namespace qm

class ComposeGameController;
class ComposeUIManager;

namespace game {

// Builds the HUD under `ui` and adds its component to `compose`; call it after the board so
// that the HUD starts last. Hands the reward fly-in's targets to `controller`.
ComposeUIManager* BuildMergeHud(qm::Entity* compose, qm::Transform* ui, ComposeGameController* controller);

}  // namespace game
