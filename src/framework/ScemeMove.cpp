#include "framework/ScemeMove.h"

#include <algorithm>

#include "platform/device/App.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"

using qm::Input;
using qm::Vec2;
using qm::Vec3;

namespace {

// The primary pointer's travel this frame, in canvas units.
Vec2 PointerTravel() {
  for (const qm::Touch& t : Input::touches())
    if (t.fingerId == 0) return t.delta;
  return {};
}

}  // namespace

void ScemeMove::Update() {
  if (!qm::App::isDeveloperBuild()) return;
  qm::Camera* eye = qm::Camera::main();
  if (!eye) return;
  qm::Transform* t = eye->transform();

  if (Input::PointerHeld(0)) {
    const Vec2 travel = PointerTravel() * (1 / kCanvasPerTravel);
    Vec3 angles = t->localEulerAsSet();
    angles.y += travel.x * kTurnPerTravel;
    angles.x -= travel.y * kTurnPerTravel;  // the mouse up looks up
    t->SetLocalEulerAngles(angles);
  }

  // Forward over the ground; straight down or up, the camera's own up stands in for it.
  Vec3 ahead = t->forward();
  ahead.y = 0;
  if (ahead.magnitude() < 1e-4f) ahead = Vec3(t->up().x, 0, t->up().z);
  ahead = ahead.magnitude() < 1e-4f ? Vec3::forward() : ahead.normalized();
  const Vec3 side = Vec3::Cross(Vec3::up(), ahead);

  float notches = Input::mouseWheel();
  if (Input::KeyHeld(qm::KeyCode::Space)) notches += kSpaceNotches;
  const Vec2 keys = Input::keyAxes();
  Vec3 p = t->position() + Vec3(0, -kMovePerNotch * notches, 0) + ahead * (kMovePerNotch * notches) +
           side * (keys.x * kKeySpeed) + ahead * (keys.y * kKeySpeed);
  p.y = std::clamp(p.y, kMinHeight, kMaxHeight);
  t->SetPosition(p);
}
