/*
 * Steps a stored copy of the start angles, so x and z stay as read.
 */
#include "merge/Rotate.h"

#include <cmath>

#include "platform/Engine.h"

void Rotate::Start() { angle = transform()->localEulerAngles(); }

void Rotate::Update() {
  angle.y = std::fmod(angle.y + kSpeed * qm::Time::Delta(), 360.0f);
  if (angle.y < 0) angle.y += 360;
  transform()->SetLocalEulerAngles(angle);
}
