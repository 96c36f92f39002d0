/*
 * Turns the accelerometer reading into a small shift or turn of a target element. OnCreate
 * remembers the resting position; AfterUpdate eases the target angles through UpdateAngles,
 * derives an offset from them and eases the element towards rest plus offset. Because the goal is
 * measured from rest and not from the last frame, the element does not drift away.
 */
#include "framework/GravityAnimation.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"

using namespace qm;

namespace {
// Goes a fifth of the way to b per call: from 0 towards 35 it gives 7, then 12.6.
float L(float a, float b) { return a + (b - a) * 0.2f; }
}  // namespace

void GravityAnimation::OnCreate() {
  Transform* t = tager ? tager.get() : transform();
  if (auto* rect = dynamic_cast<UiTransform*>(t))
    InitPos = Vec3(rect->anchorOffset());
  else
    InitPos = t->localPosition();
  // Kept besides InitPos because mode All moves the local position, while mode Postion moves the
  // offset from the anchors.
  initLocalPos_ = t->localPosition();
}

bool GravityAnimation::UpdateAngles(Vec3 a) {
  Vec3& ang = m_tagerTransform;
  const Vec3& rev = ReversePosition;
  auto turnY = [&] { ang.y = L(ang.y, -a.x * setUp.maxturnSpeed * rev.y); };
  auto tiltX = [&] { ang.x = L(ang.x, a.y * setUp.maxTilt * rev.x); };
  auto tiltZ = [&] { ang.z = L(ang.z, -a.z * setUp.maxTilt * rev.z); };
  using A = MotionAxial;
  const A p = motionAxial1, q = motionAxial2;
  auto pair = [&](A u, A v) { return (p == u && q == v) || (p == v && q == u); };
  if (p == A::All && q == A::All) {
    turnY();
    tiltX();
    ang.z = L(ang.z, a.z * setUp.maxTilt * rev.z);
  } else if (p == A::None && q == A::None) {
    return false;
  } else if (p == A::x && q == A::None) {
    tiltX();
  } else if (p == A::y && q == A::None) {
    turnY();
  } else if (p == A::z && q == A::None) {
    tiltZ();
  } else if (pair(A::x, A::y)) {
    turnY();
    tiltX();
  } else if (pair(A::x, A::z)) {
    tiltX();
    tiltZ();
  } else if (pair(A::y, A::z)) {
    turnY();
    tiltZ();
  }
  return true;
}

void GravityAnimation::AfterUpdate() {
  Transform* t = tager.get();
  if (!t) return;
  const Vec3 a = Input::acceleration();
  m_MobileOrientation = a;
  if (!UpdateAngles(a)) return;
  const Vec3& ang = m_tagerTransform;
  // A turn about y shifts the element sideways and a tilt about x shifts it up or down, hence the
  // swapped axes.
  const Vec3 tilt(ang.y, -ang.x, ang.z);
  m_tagerPos = InitPos + tilt;
  const float f = Time::Delta() * setUp.sensitivity;
  const Vec3 offset = tilt * setUp.posRate;
  if (motionMode == MotionMode::Postion) {
    if (auto* rect = dynamic_cast<UiTransform*>(t)) {
      Vec3 at = Vec3::Lerp(Vec3(rect->anchorOffset()), InitPos + offset, f);
      rect->SetAnchorOffset(Vec2(at));
    }
  } else if (motionMode == MotionMode::All) {
    t->SetLocalPosition(Vec3::Lerp(t->localPosition(), initLocalPos_ + offset, f));
  }
  if (motionMode == MotionMode::Rotation || motionMode == MotionMode::All)
    t->SetLocalRotation(Quat::Slerp(t->localRotation(), Quat::Euler(ang), Calc::Clamp01(f)));
}
