/*
 * Keeps the engine sound running and sets its volume from the camera distance, for example 0.7 at
 * 30 units.
 */
#include "enemies/EnemyPlaneSound.h"

#include "framework/SaveDataCom.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"

float EnemyPlaneSound::VolumeAt(float distance) { return 1 - qm::Calc::Clamp01(distance * 0.01f); }

void EnemyPlaneSound::Update() {
  if (SaveDataCom::Instance().MuteEffect || !audioSource) return;
  // A restart keeps the last volume; distance counts again from the next update.
  if (!audioSource->isPlaying()) {
    audioSource->Play();
    return;
  }
  const qm::Camera* cam = qm::Camera::main();
  if (cam) audioSource->volume = VolumeAt((transform()->position() - cam->transform()->position()).magnitude());
}
