/*
 * Turns one shot into ray casts, damage, effects and spent bullets. ResolveShot picks a path by
 * the weapon type in hand; a ray's hit goes through Classify, and the kind found decides whether
 * ApplyHit, the pooled effects and the HUD marker follow. The gun's numbers and muzzle holders are
 * read through arms_ and the aiming rays through view_, so Link must have run before a shot, as
 * neither pointer is tested. The rocket blast stands apart: it aims from its own fire point and
 * only pushes bodies.
 */
#include "battle/ShotResolver.h"

#include "battle/BanditTarget.h"
#include "battle/ExplosiveBarrelScript.h"
#include "battle/GunBehaviour.h"
#include "battle/HitRule.h"
#include "battle/SniperArms.h"
#include "battle/SniperView.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "battle/YanTiManager.h"
#include "framework/ObjectPool.h"
#include "platform/device/AndroidBridge.h"
#include "platform/core/Assets.h"
#include "platform/world/Body.h"
#include "platform/world/Camera.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"

using qm::Entity;
using qm::Vec3;

namespace {

constexpr float kResolverRayReach = 100;
constexpr float kRocketRadius = 4;
constexpr float kRocketForce = 400;

// Tells the HUD whether the shot struck a live bandit. Paths that don't call it, such as a dead
// bandit or the sniper rifle, leave the last answer standing.
void SetMarker(bool on) {
  if (UIManager* hud = UIManager::GetInstance()) hud->isFireEnemy = on;
}

constexpr float kTrailFlight = 0.06f;
constexpr const char* kTrails[] = {"子弹拖尾1", "子弹拖尾2"};

// Places a pooled effect at the hit, looking back along the ray; under `parent` when given.
void PlaceEffect(const char* name, const qm::Ray& r, const qm::RayHit& hit, qm::Transform* parent = nullptr) {
  // Without a pooled object the effect is skipped; the damage is dealt separately and still
  // counts.
  Entity* fx = ObjectPool::Instance()->GetObj(name);
  if (!fx) return;
  // The parent is set before the position, so the world placement below holds whatever the
  // parent's own pose is.
  if (parent) fx->transform()->SetParent(parent, true);
  fx->transform()->SetPosition(hit.point);
  // One direction step back from the hit: a hit at (0, 0, 10) along (0, 0, 1) looks at (0, 0, 9),
  // towards the shooter.
  fx->transform()->LookAt(hit.point - r.direction);
}

// The particles of an effect's first child, or of the effect itself when it has no child.
void PlayEffect(const qm::Handle<Entity>& fx) {
  if (!fx) return;
  qm::Transform* t = fx->transform();
  Entity* from = t->childCount() > 0 ? t->GetChild(0)->entity() : fx.get();
  if (auto* p = from->GetInTree<qm::Particles>(true)) p->Play();
}

// The muzzle flash: the particles under the holder's first child.
void PlayMuzzle(const qm::Handle<qm::Transform>& holder) {
  if (!holder || holder->childCount() == 0) return;
  if (auto* p = holder->GetChild(0)->entity()->GetInTree<qm::Particles>(true)) p->Play();
}

// A trail on its fire point, placed as the gun's bullet reference is placed there.
void Mount(Entity* trail, const qm::Handle<qm::Transform>& firePoint, const qm::Handle<qm::Transform>& look) {
  qm::Transform* t = trail->transform();
  // Parent first: the local values copied below are meant relative to the fire point.
  if (firePoint) t->SetParent(firePoint.get(), false);
  if (!look) return;
  t->SetLocalPosition(look->localPosition());
  t->SetLocalEulerAngles(look->localEulerAsSet());
  t->SetLocalScale(look->localScale());
}

}  // namespace

// Keeps addresses, not copies, so later gun swaps and new rays are seen at once; all three objects
// must outlive this one.
void ShotResolver::Link(const qm::Component& owner, SniperArms& arms, const SniperView& view) {
  owner_ = &owner;
  arms_ = &arms;
  view_ = &view;
}

// Writes `*bandit` only for the two bandit kinds, so callers start it at null and may use it only
// for those.
ShotResolver::HitKind ShotResolver::Classify(const qm::RayHit& hit, BanditTarget** bandit) const {
  Entity* e = hit.entity();
  if (e->HasTag("Target")) {
    // A collider without a bandit above it is scenery.
    BanditTarget* b = e->GetUpward<BanditTarget>();
    if (!b) return HitKind::Other;
    *bandit = b;
    return b->IsDie ? HitKind::DeadBandit : HitKind::LiveBandit;
  }
  if (e->HasTag("YanTi")) return HitKind::Prop;
  if (e->HasTag("ExplosiveBarrel")) return HitKind::Barrel;
  return HitKind::Other;
}

// A live bandit needs a non-null `bandit`; the None, DeadBandit and Other kinds fall through with
// no effect.
void ShotResolver::ApplyHit(const qm::RayHit& hit, HitKind kind, BanditTarget* bandit) {
  const float attack = arms_->bulletAttack;
  if (kind == HitKind::LiveBandit) {
    // The collider's name goes into the hit rule with the gun's attack, so the same gun can deal
    // different damage by the part struck.
    const HitRule::HitCall call = HitRule::ForCollider(hit.entity()->name, attack);
    bandit->Hit(call.attack, call.type, call.isHead);
  } else if (kind == HitKind::Prop) {
    if (auto* cover = hit.entity()->Get<YanTiManager>()) cover->TakeShot(attack);
  } else if (kind == HitKind::Barrel) {
    // The barrel is only flagged here; no damage is passed to it.
    if (auto* barrel = hit.entity()->Get<ExplosiveBarrelScript>()) barrel->explode = true;
  }
}

void ShotResolver::HitEffect(const qm::Ray& r, const qm::RayHit& hit) {
  PlaceEffect("yan1", r, hit);
  PlaceEffect("huoxing1", r, hit);
}

void ShotResolver::HitYanTiEffect(const qm::Ray& r, const qm::RayHit& hit) {
  PlaceEffect("yantitexiao", r, hit);
  PlaceEffect("huoxing1", r, hit);
}

// Each path spends one bullet, also when the ray misses. `index` matters only in the last branch,
// where it picks the muzzle.
void ShotResolver::ResolveShot(int index) {
  SniperArms& arms = *arms_;
  const qm::Ray& ray = view_->ray;
  if (arms.CurrentWeapenType == WeaponType::Shotgun) {
    FireSanDanGun();
    if (arms.gunBehaviour) arms.gunBehaviour->PlaySound(2);
    PlayMuzzle(arms.FireTeXiao2);
  } else if (arms.CurrentWeapenType == WeaponType::GrenadeLauncher) {
    FireLiuDanGun();
  } else if (arms.CurrentWeapenType == WeaponType::SniperRifle) {
    // The sniper rifle acts on live bandits and props only: barrels don't go off, and the HUD
    // marker isn't touched.
    if (auto hit = qm::Collisions::CastRay(ray, kResolverRayReach, layer)) {
      BanditTarget* bandit = nullptr;
      const HitKind kind = Classify(*hit, &bandit);
      if (kind == HitKind::LiveBandit) {
        ApplyHit(*hit, kind, bandit);
        HitEffect(ray, *hit);
        bandit->IsHit = true;
      } else if (kind == HitKind::Prop) {
        ApplyHit(*hit, kind, bandit);
        HitYanTiEffect(ray, *hit);
      }
    }
    --arms.bulletCount;
    if (arms.gunBehaviour) arms.gunBehaviour->PlaySound(2);
  } else {
    const auto hit = qm::Collisions::CastRay(ray, kResolverRayReach, layer);
    BanditTarget* bandit = nullptr;
    // A miss becomes None, which ends in the same branch as scenery and clears the marker.
    const HitKind kind = hit ? Classify(*hit, &bandit) : HitKind::None;
    if (kind == HitKind::LiveBandit) {
      ApplyHit(*hit, kind, bandit);
      HitEffect(ray, *hit);
      SetMarker(true);
      bandit->IsHit = true;
    } else if (kind == HitKind::Prop) {
      ApplyHit(*hit, kind, bandit);
      HitYanTiEffect(ray, *hit);
      SetMarker(false);
    } else if (kind == HitKind::Barrel) {
      ApplyHit(*hit, kind, bandit);
    } else if (kind != HitKind::DeadBandit) {
      // Reached by a miss or scenery. A dead bandit is kept out, so shooting a body leaves the
      // marker as it was.
      SetMarker(false);
    }
    --arms.bulletCount;
    if (arms.gunBehaviour) arms.gunBehaviour->PlaySound(2);
    // The numbers run crosswise: barrel 0 flashes FireTeXiao2 and the other FireTeXiao1, matching
    // how InitGun fills them from KaiHuo and KaiHuo2.
    PlayMuzzle(index != 0 ? arms.FireTeXiao1 : arms.FireTeXiao2);
  }
}

void ShotResolver::Vibrate() {
  const UIManager* hud = UIManager::GetInstance();
  if (!hud || !hud->GetShake()) return;
  if (qm::VibratorBridge* bridge = qm::VibratorBridge::GetInstance(owner_->entity()->name))
    bridge->SetVibrator(ls, -1);
}

// Judges five rays one by one, so a bandit struck by three of them takes three hits, for one
// bullet in all. Classify runs again for each ray, so once an earlier hit has set IsDie the later
// ones count as a dead bandit.
void ShotResolver::FireSanDanGun() {
  const SniperView& view = *view_;
  const qm::Ray* rays[] = {&view.ray, &view.ray1, &view.ray2, &view.ray3, &view.ray4};
  for (int i = 0; i < 5; ++i) {
    // The reach is the gun's own shotRange, not the fixed 100 of the single-ray weapons.
    const auto hit = qm::Collisions::CastRay(*rays[i], arms_->shotRange, layer);
    if (!hit) continue;
    BanditTarget* bandit = nullptr;
    const HitKind kind = Classify(*hit, &bandit);
    if (kind == HitKind::LiveBandit) {
      ApplyHit(*hit, kind, bandit);
      HitEffect(*rays[i], *hit);
      // Only the centre ray, i = 0, speaks for the crosshair; the side rays deal damage without
      // changing the marker or IsHit.
      if (i == 0) {
        SetMarker(true);
        bandit->IsHit = true;
      }
    } else if (kind == HitKind::Prop) {
      ApplyHit(*hit, kind, bandit);
      HitYanTiEffect(*rays[i], *hit);
      if (i == 0) SetMarker(false);
    } else if (i == 0 && kind == HitKind::Barrel) {
      // Side rays never set off a barrel; the centre ray must strike it.
      ApplyHit(*hit, kind, bandit);
    } else if (i == 0 && kind == HitKind::Other) {
      SetMarker(false);
    }
  }
  --arms_->bulletCount;
  if (UIManager* hud = UIManager::GetInstance()) hud->SetSanDanAimerScale();
}

// The blast object appears for bandits, dead or alive, and for props. A barrel is only flagged,
// and scenery or a miss gives nothing, yet the bullet is spent.
void ShotResolver::FireLiuDanGun() {
  const qm::Ray& ray = view_->ray;
  if (auto hit = qm::Collisions::CastRay(ray, kResolverRayReach, layer)) {
    BanditTarget* bandit = nullptr;
    const HitKind kind = Classify(*hit, &bandit);
    // Captures `hit` by reference, so it must be called inside this block, as it is below.
    auto blast = [&] {
      qm::Template tpl = qm::Assets::LoadTemplate("Prefabs/爆炸");
      if (!tpl.valid()) return;
      Entity* fx = qm::CloneTemplate(tpl);
      fx->transform()->SetPosition(hit->point);
      fx->transform()->SetLocalScale({0.05f, 0.05f, 0.05f});
    };
    if (kind == HitKind::LiveBandit || kind == HitKind::DeadBandit) {
      if (kind == HitKind::LiveBandit) {
        // The direct hit is dealt here in addition to the blast object placed afterwards.
        ApplyHit(*hit, kind, bandit);
        HitEffect(ray, *hit);
        SetMarker(true);
      }
      blast();
    } else if (kind == HitKind::Prop) {
      blast();
      ApplyHit(*hit, kind, bandit);
      HitYanTiEffect(ray, *hit);
      SetMarker(false);
    } else if (kind == HitKind::Barrel) {
      ApplyHit(*hit, kind, bandit);
    }
  }
  --arms_->bulletCount;
  if (arms_->gunBehaviour) arms_->gunBehaviour->PlaySound(2);
}

// Uses the launcher's own fire point and CanFirelayer, not the aiming ray and `layer`. No bullet
// is counted and no damage dealt here.
void ShotResolver::FireHuoJianTong() {
  Entity* from = Entity::Find("HuoJianTongFirePoint");
  if (!from) return;
  const qm::Ray r(from->transform()->position(), from->transform()->forward());
  const auto hit = qm::Collisions::CastRay(r, kResolverRayReach, CanFirelayer);
  if (!hit) return;
  // The layer's name gives an index; the sphere query needs it as a bit mask.
  const int charactor = qm::Layers::FromName("Charactor");
  for (qm::Collider* c : qm::Collisions::InSphere(hit->point, kRocketRadius, qm::Layers::Bit(charactor)))
    if (qm::Body* body = c->entity()->Get<qm::Body>())
      body->AddBlast(kRocketForce, hit->point, kRocketRadius, 0, qm::Body::Push::Force);
}

void ShotResolver::FireShuangChongFeng() {
  SniperArms& arms = *arms_;
  ObjectPool* pool = ObjectPool::Instance();
  const qm::Handle<qm::Transform>* mounts[] = {&arms.firePoint, &arms.firePoint2};
  const qm::Handle<qm::Transform>* looks[] = {&arms.bulletMessage, &arms.bulletMessage2};
  Entity* trails[2] = {};
  // A trail the pool can't supply stays null and is skipped; the shot itself goes on.
  for (int i = 0; i < 2; ++i) {
    trails[i] = pool->GetObj(kTrails[i]);
    if (trails[i]) Mount(trails[i], *mounts[i], *looks[i]);
  }
  const auto hit = qm::Collisions::CastRay(view_->ray, kResolverRayReach, layer);
  for (Entity* trail : trails) {
    if (!trail) continue;
    // Only a hit gives the trail a target; after a miss it isn't moved.
    if (hit) qm::TweenMove(trail->transform(), hit->point, kTrailFlight).Easing(qm::Ease::InExpo);
    // Moved out from under the fire point with its world pose kept, so the gun's motion doesn't
    // drag the trail along in flight.
    if (arms.BulletPool) trail->transform()->SetParent(arms.BulletPool.get(), true);
  }
  if (hit) {
    BanditTarget* bandit = nullptr;
    // Props and barrels take nothing from this shot.
    if (Classify(*hit, &bandit) == HitKind::LiveBandit) ApplyHit(*hit, HitKind::LiveBandit, bandit);
  }
  // With one round left this gives -1, which Sniper::Update's `<= 0` test also treats as empty.
  arms.bulletCount -= 2;
  if (arms.gunBehaviour) arms.gunBehaviour->PlaySound(2);
  PlayEffect(arms.KaiHuoEffect);
  PlayEffect(arms.KaiHuoEffect2);
}

// Without a "Particle" object the effect keeps the parent it came with.
void ShotResolver::HitDunPaiEffect(const qm::Ray& r, const qm::RayHit& hit) {
  Entity* holder = Entity::Find("Particle");
  PlaceEffect("PlaneExplose", r, hit, holder ? holder->transform() : nullptr);
}
