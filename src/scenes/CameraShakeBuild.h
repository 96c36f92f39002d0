// The battle camera's shake: its motion graph "Animator/CameraShake" (a still state and a
// short clip of the camera's angles, started by the trigger) and the component that starts it.
#pragma once

#include "platform/core/Entity.h"

namespace game {

void RegisterCameraShakeGraph();
// Puts the motion player and the CameraShake component on `camera`.
void AddCameraShake(qm::Entity* camera);

}  // namespace game
