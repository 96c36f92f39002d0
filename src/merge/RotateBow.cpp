/*
 * Turns by speed times frame time, keeping no angle of its own.
 */
#include "merge/RotateBow.h"

#include "platform/Engine.h"

void RotateBow::Update() { transform()->Rotate({0, speed * qm::Time::Delta(), 0}, qm::Axes::Local); }
