#include "merge/RotateBow.h"

#include "platform/Engine.h"

void RotateBow::Update() { transform()->Rotate({0, speed * qm::Time::deltaTime, 0}, qm::Space::Self); }
