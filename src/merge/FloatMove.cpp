/*
 * Offsets from the position saved in Start, not from the current one, so the bobbing cannot drift
 * away.
 */
#include "merge/FloatMove.h"

#include <cmath>

#include "platform/Engine.h"

void FloatMove::Start() { oldPos = transform()->position(); }

void FloatMove::Update() {
  radian += perRadian;
  transform()->SetPosition(oldPos + qm::Vec3(0, std::sin(radian) * radius, 0));
}
