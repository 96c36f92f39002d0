/*
 * Watches a cover object's hit points each frame and breaks it once when they run out. Update
 * picks the crate or the plain cover path; both spawn debris at pos, or at the cover's own
 * position without it. The crate path goes on in a routine that pushes nearby bodies and later
 * removes the debris.
 */
#include "battle/YanTiManager.h"

#include "framework/PointManager.h"
#include "platform/world/Body.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"
#include "platform/world/Renderer.h"

namespace {

constexpr float kPushDelay = 0.02f;
constexpr float kPushReach = 2;   // bodies this near are pushed ...
constexpr float kPushRadius = 1;  // ... by a blast that reaches only this far
constexpr float kPushForce = 100;
constexpr float kDebrisTime = 2.5f;

// Returns null when the template is not valid; the cover then breaks without debris.
qm::Entity* MakeDebris(const char* path, const qm::Handle<qm::Transform>& at, qm::Transform* fallback) {
  qm::Template tpl = qm::Assets::LoadTemplate(path);
  if (!tpl.valid()) return nullptr;
  const qm::Vec3 p = at ? at->position() : fallback->position();
  return qm::CloneTemplate(tpl, p, qm::Quat::identity());
}

}  // namespace

void YanTiManager::Update() {
  if (hp > 0 || isHide) return;
  // Set before breaking, so later frames return above.
  isHide = true;
  if (isXiangZi) BreakCrate();
  else BreakCover();
}

void YanTiManager::BreakCrate() {
  transform()->SetLocalScale({0, 0, 0});
  YanTiSui = MakeDebris("Prefabs/xiangzisui", pos, transform());
  StartRoutine(CrateDebris());
}

qm::Routine YanTiManager::CrateDebris() {
  const qm::Vec3 centre = transform()->position();
  co_await qm::WaitSeconds(kPushDelay);
  for (qm::Collider* c : qm::Collisions::InSphere(centre, kPushReach))
    if (qm::Body* body = c->entity()->Get<qm::Body>()) body->AddBlast(kPushForce, centre, kPushRadius);
  // The push delay is taken off, so the debris goes 2.5 s after the break: 0.02 + 2.48.
  co_await qm::WaitSeconds(kDebrisTime - kPushDelay);
  // The debris is made for this break alone: it goes rather than piling up hidden.
  if (YanTiSui) qm::Destroy(YanTiSui.get());
}

void YanTiManager::BreakCover() {
  if (auto* look = Get<qm::Renderer>()) look->SetEnabled(false);
  YanTiSui = MakeDebris("Prefabs/yantisui", pos, transform());
  if (Point)
    if (auto* marker = Point->Get<PointManager>()) marker->CurrentType = PointType::Center;
  entity()->SetShown(false);
}
