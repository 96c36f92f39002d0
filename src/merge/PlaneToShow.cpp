/*
 * Flies the plane round its markers as a chain of tweens: a leg starts a short rotation and a move
 * together, and the end of the move calls the next leg. Update counts the pause while isMove is
 * set and clears the flag before take-off, so no second flight starts meanwhile. The last tween of
 * TurnBack sets it again.
 */
#include "merge/PlaneToShow.h"

#include "platform/Engine.h"

using qm::Vec3;

namespace {
constexpr float kYaw = -137.8f;
constexpr float kRoll = -8.65f;
}  // namespace

void PlaneToShow::Update() {
  if (!isMove) return;
  time1 += qm::Time::Delta();
  if (time1 < time2) return;
  isMove = false;
  time1 = 0;
  Fly();
}

void PlaneToShow::MoveTo(int marker, float seconds, void (PlaneToShow::*next)()) {
  // An unset marker makes the plane's present position the target, so the move still has an end to
  // call the next leg from.
  const qm::Transform* target = Pos[static_cast<size_t>(marker)].get();
  const Vec3 end = target ? target->localPosition() : transform()->localPosition();
  qm::TweenLocalMove(transform(), end, seconds).WhenDone([this, next] { (this->*next)(); });
}

void PlaneToShow::Fly() {
  qm::TweenLocalRotate(transform(), {-15.56f, kYaw, kRoll}, 0.1f);
  MoveTo(1, 0.3f, &PlaneToShow::Stop1);
}

void PlaneToShow::Stop1() {
  qm::TweenLocalRotate(transform(), {8, kYaw, kRoll}, 0.2f);
  MoveTo(2, 0.5f, &PlaneToShow::Stop2);
}

void PlaneToShow::Stop2() {
  qm::TweenLocalRotate(transform(), {-10.56f, kYaw, kRoll}, 0.2f);
  MoveTo(0, 0.5f, &PlaneToShow::Home);
}

void PlaneToShow::Home() { TurnBack(); }

void PlaneToShow::TurnBack() {
  qm::TweenLocalRotate(transform(), {-10.56f, -220, kRoll}, 0.5f).Easing(qm::Ease::OutCubic).WhenDone([this] {
    qm::TweenLocalRotate(transform(), {-10.56f, kYaw, kRoll}, 0.4f).WhenDone([this] { isMove = true; });
  });
}

void PlaneToShow::RotateSelf() {
  qm::TweenLocalRotate(transform(), {-10.56f, -120, kRoll}, 0.1f).WhenDone([this] { TurnBack(); });
}
