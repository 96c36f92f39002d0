/*
 * Keeps one living bandit whose isOutView equals the arrow's side as the target and rotates the
 * arrow towards it. Start stores the camera and the arrow's resting rotation, which Point builds
 * on. After the warm-up, Update drops a dead target, searches again when the target has left this
 * side, and calls Point while it holds one.
 */
#include "battle/TestArrow.h"

#include <cmath>

#include "enemies/EnemyBase.h"
#include "framework/GameManager.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"

namespace {

// Null counts as dead, so a false result also means the pointer can be used.
bool IsDead(const EnemyBase* b) { return !b || b->IsDie || b->state == EnemyBase::EnemyState::Die; }

}  // namespace

void TestArrow::Start() {
  target1.clear();
  for (EnemyBase* b : EnemyBase::InScene()) target1.emplace_back(b);
  if (qm::Camera* cam = qm::Camera::main()) self = cam->transform();
  originRot = transform()->localRotation();
}

std::string TestArrow::SideWord() const {
  const qm::Transform* container = transform()->parent();
  return container && container->entity()->name == kLeftContainer ? "left" : "right";
}

void TestArrow::SetShown(bool on) {
  // Hidden by a zero scale instead of being switched off, so Update keeps running and can show the
  // arrow again.
  if (qm::Transform* container = transform()->parent()) container->SetLocalScale(on ? qm::Vec3(1, 1, 1) : qm::Vec3());
}

void TestArrow::Update() {
  const GameManager* gm = GameManager::Instance.get();
  if (gm && gm->IsVictory) {
    SetShown(false);
    return;
  }
  time1 += qm::Time::Delta();
  if (time1 < time2) return;
  const std::string side = SideWord();
  if (target) {
    if (IsDead(target.get())) {
      // A dead bandit is no longer pointed at: the arrow goes with it.
      target = nullptr;
      SetShown(false);
      return;
    }
    if (target->isOutView == side) {
      SetShown(true);
    } else {
      // A replacement found here is shown on the next update, once its side has been checked
      // above.
      SetShown(false);
      Search(side);
    }
  } else {
    Search(side);
  }
  if (target) Point();
}

// The last match in the scene list wins; with no match the current target stays.
void TestArrow::Search(const std::string& side) {
  target1.clear();
  for (EnemyBase* b : EnemyBase::InScene()) {
    target1.emplace_back(b);
    if (!IsDead(b) && b->isOutView == side) target = b;
  }
}

bool TestArrow::PointingAt(const qm::Transform& view, qm::Vec3 toTarget, Pointing* out) {
  const qm::Vec3 f = view.forward(), w = view.up();
  qm::Vec3 v = toTarget.normalized() - f;
  // Removes the part along the view's forward, leaving the on-screen direction. For a view facing
  // +z with up +y, a target towards (1, 0, 1) leaves (1, 0, 0): 90 degrees from up, with axis z at
  // -1, so degrees is -90.
  v = v - f * qm::Vec3::Dot(v, f);
  if (v.squaredMagnitude() < 1e-12f) return false;
  v = v.normalized();
  const float angle = std::acos(qm::Calc::Clamp(qm::Vec3::Dot(w, v), -1.0f, 1.0f)) * qm::Calc::Rad2Deg;
  out->axis = view.ToLocalDirection(qm::Vec3::Cross(w, v));
  out->degrees = out->axis.z > 0 ? angle : -angle;
  return true;
}

void TestArrow::Point() {
  if (!self) return;
  Pointing p;
  if (!PointingAt(*self, target->transform()->position() - self->position(), &p)) return;
  direction = std::fabs(p.degrees);
  u = p.axis;
  transform()->SetLocalRotation(originRot * qm::Quat::AboutAxis(p.degrees, qm::Vec3(0, 0, 1)));
  transform()->SetLocalEulerAngles({0, 0, transform()->localEulerAngles().z});
}
