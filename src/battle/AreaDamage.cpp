/*
 * Finds the colliders within a sphere and turns them into one damage call per live bandit, or into
 * blast pushes on bodies of the loose-prop layer. A separate ray cast finds the ground point for
 * an effect. Nothing is kept between calls, so each blast is worked out afresh.
 */
#include "battle/AreaDamage.h"

#include <set>

#include "battle/BanditTarget.h"
#include "platform/world/Body.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"

namespace AreaDamage {

namespace {
constexpr float kGroundReach = 50;
}

int HitBanditsOnce(qm::Vec3 centre, float radius, float attack) {
  const int enemyLayer = qm::Layers::FromName("Enemy");
  // Remembers bandits already hit: with three colliders of one bandit in range, the second and
  // third insert fail and attack is dealt once. Dead bandits are never inserted, so the returned
  // size leaves them out.
  std::set<BanditTarget*> hit;
  for (qm::Collider* c : qm::Collisions::InSphere(centre, radius)) {
    qm::Entity* e = c->entity();
    if (e->layer != enemyLayer || !e->HasTag("Target")) continue;
    BanditTarget* bandit = e->GetUpward<BanditTarget>();
    if (!bandit || bandit->IsDie || !hit.insert(bandit).second) continue;
    bandit->Hit(attack, 1, false);
  }
  return static_cast<int>(hit.size());
}

void PushLooseProps(qm::Vec3 centre, float radius, float force) {
  const qm::LayerBits loose = qm::Layers::Bit(qm::Layers::FromName("OilDrumDestroy"));
  for (qm::Collider* c : qm::Collisions::InSphere(centre, radius, loose))
    if (qm::Body* body = c->entity()->Get<qm::Body>()) body->AddBlast(force, centre, radius);
}

void PlaceOnGround(const qm::Template& tpl, qm::Vec3 from) {
  if (!tpl.valid()) return;
  const auto ground = qm::Collisions::CastRay(qm::Ray(from, qm::Vec3(0, -1, 0)), kGroundReach);
  if (!ground) return;
  qm::CloneTemplate(tpl, ground->point, qm::Quat::Facing(ground->normal));
}

}  // namespace AreaDamage
