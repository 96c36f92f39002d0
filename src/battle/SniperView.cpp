/*
 * Turns a view transform inside fixed pitch and yaw limits, casts rays through the middle of the
 * screen and steps the main camera's field of view for the scope. MoveView keeps the last finger
 * points and finger count between calls and hands each drag to TurnBy, which clamps as TurnTowards
 * does. ZoomInView raises temp_B, and ZoomOutView uses it to undo the layer and time changes once.
 * Both zooms move one step per call, so they must be called repeatedly.
 */
#include "battle/SniperView.h"

#include <algorithm>
#include <cmath>

#include "framework/GameManager.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"

using qm::Vec3;

namespace {

constexpr int kRayOffset = 60;
constexpr int kScopeLayer = 9;
constexpr float kScopedTimeScale = 0.5f;

}  // namespace

float SniperView::ClampAngle(float angle, float min, float max) {
  // Angles read back as 0 to 360 become signed first: 350 turns into -10, where clamping it
  // directly to -20..20 would give 20.
  if (angle > 180) angle -= 360;
  return std::clamp(angle, min, max);
}

void SniperView::TurnTowards(qm::Transform& view, Vec3 world) const {
  const qm::Camera* eye = qm::Camera::main();
  Vec3 d = world - (eye ? eye->transform()->position() : view.position());
  // The result is set as local angles, so the direction has to be in the parent's axes.
  if (qm::Transform* p = view.parent()) d = p->ToLocalDirection(d);
  const float yaw = std::atan2(d.x, d.z) * qm::Calc::Rad2Deg;
  // Negated because a positive pitch looks down: a target at (0, 1, 1) gives -45, which the
  // default limits clamp to -20.
  const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * qm::Calc::Rad2Deg;
  view.SetLocalEulerAngles({ClampAngle(pitch, Ydown, Yup), ClampAngle(yaw, Xleft, Xright), 0});
}

void SniperView::BuildRays() {
  qm::Camera* cam = qm::Camera::main();
  // Without a main camera the rays keep their previous values.
  if (!cam) return;
  const int cx = cam->pixelWidth() / 2;
  const int cy = cam->pixelHeight() / 2;
  auto through = [cam](int x, int y) {
    return cam->RayThroughScreen({static_cast<float>(x), static_cast<float>(y), 0});
  };
  ray = through(cx, cy);
  ray1 = through(cx - kRayOffset, cy);
  ray2 = through(cx + kRayOffset, cy);
  ray3 = through(cx, cy - kRayOffset);
  ray4 = through(cx, cy + kRayOffset);
}

void SniperView::TurnBy(qm::Transform& view, float sliding, Vec3 newer, Vec3& older) {
  // Only half the travel counts: a drag from x 100 to 120 turns the yaw by 10 * sliding and leaves
  // `older` at 110. MoveView then moves it on to 120 unless the touch was cancelled.
  const Vec3 half = Vec3::Lerp(older, newer, 0.5f);
  older = half;
  Vec3 e = view.localEulerAngles() + Vec3(-(newer.y - half.y), newer.x - half.x, 0) * sliding;
  view.SetLocalEulerAngles({ClampAngle(e.x, Ydown, Yup), ClampAngle(e.y, Xleft, Xright), e.z});
}

bool SniperView::MoveView(qm::Transform& view, float sliding) {
  const auto& touches = qm::Input::touches();
  const int n = static_cast<int>(touches.size());
  auto pos = [](const qm::Touch& t) { return Vec3(t.position.x, t.position.y, 0); };
  if (n == 1) {
    const qm::Touch& t = touches[0];
    // A changed finger set starts from where the remaining finger is, so the view does not jump.
    if (t.phase == qm::TouchPhase::Began || lastTouchCount_ != 1) newMousePosition = oldMousePosition = pos(t);
    else if (t.phase == qm::TouchPhase::Moved) newMousePosition = pos(t);
    if (newMousePosition != oldMousePosition) TurnBy(view, sliding, newMousePosition, oldMousePosition);
    if (t.phase != qm::TouchPhase::Canceled) oldMousePosition = newMousePosition;
  } else if (n == 2) {
    const qm::Touch& t0 = touches[0];
    const qm::Touch& t1 = touches[1];
    const bool reseed = lastTouchCount_ != 2;
    if (t0.phase == qm::TouchPhase::Began || reseed) newMousePosition = oldMousePosition = pos(t0);
    if (t1.phase == qm::TouchPhase::Began || reseed) newMousePosition1 = oldMousePosition1 = pos(t1);
    if (t0.phase == qm::TouchPhase::Moved) newMousePosition = pos(t0);
    if (t1.phase == qm::TouchPhase::Moved) newMousePosition1 = pos(t1);
    const bool moved0 = newMousePosition != oldMousePosition;
    const bool moved1 = newMousePosition1 != oldMousePosition1;
    // The view turns only when exactly one finger moved. If both did, the old points still catch
    // up below, so that travel is not applied later.
    if (moved0 && !moved1) TurnBy(view, sliding, newMousePosition, oldMousePosition);
    else if (moved1 && !moved0) TurnBy(view, sliding, newMousePosition1, oldMousePosition1);
    if (t0.phase != qm::TouchPhase::Canceled && t1.phase != qm::TouchPhase::Canceled) {
      oldMousePosition = newMousePosition;
      oldMousePosition1 = newMousePosition1;
    }
  }
  // Stored for every count, including 0 and 3, so that the next one- or two-finger drag reseeds
  // its points.
  lastTouchCount_ = n;
  return n == 1 || n == 2;
}

void SniperView::ZoomInView() {
  temp_B = true;
  qm::Camera* cam = qm::Camera::main();
  if (!cam) return;
  cam->ShowLayer(kScopeLayer, false);
  const float step = qm::Time::Delta() * zoomInSpeed;
  // A step that would pass the limit is not taken. With the defaults the limit is 60 / 8 = 7.5, so
  // steps of 12 go 48, 36, 24, 12 and stop there.
  if (cam->fieldOfView - step >= initFOV / zoomLevel) cam->fieldOfView -= step;
  // A pause (time scale 0) pressed during the zoom holds.
  if (qm::Time::Scale() != 0) qm::Time::SetScale(kScopedTimeScale);
}

void SniperView::ZoomOutView() {
  qm::Camera* cam = qm::Camera::main();
  if (!cam) return;
  const float step = qm::Time::Delta() * zoomOutSpeed;
  if (cam->fieldOfView + step <= initFOV) {
    cam->fieldOfView += step;
    return;
  }
  // Restores once per zoom; otherwise every later call would overwrite the time scale. A player
  // with no health left gets 0 instead of 1.
  if (!temp_B) return;
  cam->ShowLayer(kScopeLayer, true);
  const GameManager* gm = GameManager::Instance.get();
  if (qm::Time::Scale() != 0) qm::Time::SetScale(gm && gm->PlayerHp() <= 0 ? 0.0f : 1.0f);
  temp_B = false;
}
