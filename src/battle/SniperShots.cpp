// The weapon controller's shot resolution: the hit rule by tag, the routines of each
// weapon type, hit effects, muzzle flashes and vibration.
#include "battle/GunBehaviour.h"
#include "battle/HitRule.h"
#include "battle/Sniper.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "battle/BanditTarget.h"
#include "battle/ExplosiveBarrelScript.h"
#include "battle/YanTiManager.h"
#include "framework/GameManager.h"
#include "framework/ObjectPool.h"
#include "platform/AndroidBridge.h"
#include "platform/Assets.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Collisions.h"
#include "platform/Engine.h"

using qm::Entity;
using qm::Vec3;

namespace {

// Reach of the rays cast by every weapon here except the shotgun, whose five rays use shotRange
// instead.
constexpr float kSingleRayReach = 100;
constexpr float kRocketRadius = 4;
constexpr float kRocketForce = 400;

// The marker flag lives on the HUD, so without a HUD the call does nothing.
void SetMarker(bool on) {
  if (UIManager* hud = UIManager::GetInstance()) hud->isFireEnemy = on;
}

constexpr float kTrailFlight = 0.06f;
// Pool names matched by index with the mounts and looks arrays in FireShuangChongFeng: entry 0
// goes on firePoint, entry 1 on firePoint2.
constexpr const char* kTrails[] = {"子弹拖尾1", "子弹拖尾2"};

// Places a pooled effect at the hit, looking back along the ray; under `parent` when given.
void PlaceEffect(const char* name, const qm::Ray& r, const qm::RayHit& hit, qm::Transform* parent = nullptr) {
  Entity* fx = ObjectPool::Instance()->GetObj(name);
  if (!fx) return;
  // The parent is set before the position, so the effect ends at the hit point wherever the parent
  // stands.
  if (parent) fx->transform()->SetParent(parent, true);
  fx->transform()->SetPosition(hit.point);
  fx->transform()->LookAt(hit.point - r.direction);
}

// The particles of an effect's first child, or of the effect itself when it has no child.
void PlayEffect(const qm::Handle<Entity>& fx) {
  if (!fx) return;
  qm::Transform* t = fx->transform();
  Entity* from = t->childCount() > 0 ? t->GetChild(0)->entity() : fx.get();
  if (auto* p = from->GetComponentInChildren<qm::Particles>(true)) p->Play();
}

// A trail on its fire point, placed as the gun's bullet reference is placed there.
void Mount(Entity* trail, const qm::Handle<qm::Transform>& firePoint, const qm::Handle<qm::Transform>& look) {
  qm::Transform* t = trail->transform();
  // The parent comes first because the values copied below are local ones and only mean the same
  // place under the same fire point. Without a look reference the trail keeps the local pose it
  // already had.
  if (firePoint) t->SetParent(firePoint.get(), false);
  if (!look) return;
  t->SetLocalPosition(look->localPosition());
  t->SetLocalEulerAngles(look->localEulerAsSet());
  t->SetLocalScale(look->localScale());
}

}  // namespace

// Writes *bandit only when it returns LiveBandit or DeadBandit, so callers start it at null and
// use it for those kinds alone. The hit must carry an entity, as it is read unchecked.
Sniper::HitKind Sniper::Classify(const qm::RayHit& hit, BanditTarget** bandit) const {
  Entity* e = hit.entity();
  if (e->HasTag("Target")) {
    // A collider without a bandit above it is scenery.
    BanditTarget* b = e->GetComponentInParent<BanditTarget>();
    if (!b) return HitKind::Other;
    *bandit = b;
    return b->IsDie ? HitKind::DeadBandit : HitKind::LiveBandit;
  }
  if (e->HasTag("YanTi")) return HitKind::Prop;
  if (e->HasTag("ExplosiveBarrel")) return HitKind::Barrel;
  return HitKind::Other;
}

// Deals the damage side of a hit; effects, marker and ammunition are left to the caller. A
// LiveBandit needs the bandit that Classify found, while the other kinds ignore it. DeadBandit,
// Other and None do nothing, and so does a prop or barrel whose tag is set but whose script is
// absent.
void Sniper::ApplyHit(const qm::RayHit& hit, HitKind kind, BanditTarget* bandit) {
  if (kind == HitKind::LiveBandit) {
    // The name of the collider that was struck, not the bandit's own, decides the attack value,
    // the hit type and whether it counts as a head hit.
    const HitRule::HitCall call = HitRule::ForCollider(hit.entity()->name, bulletAttack);
    bandit->Hit(call.attack, call.type, call.isHead);
  } else if (kind == HitKind::Prop) {
    if (auto* cover = hit.entity()->GetComponent<YanTiManager>()) cover->TakeShot(bulletAttack);
  } else if (kind == HitKind::Barrel) {
    if (auto* barrel = hit.entity()->GetComponent<ExplosiveBarrelScript>()) barrel->explode = true;
  }
}

void Sniper::HitEffect(const qm::Ray& r, const qm::RayHit& hit) {
  PlaceEffect("yan1", r, hit);
  PlaceEffect("huoxing1", r, hit);
}

void Sniper::HitYanTiEffect(const qm::Ray& r, const qm::RayHit& hit) {
  PlaceEffect("yantitexiao", r, hit);
  PlaceEffect("huoxing1", r, hit);
}

void Sniper::PlayMuzzle(const qm::Handle<qm::Transform>& holder) {
  if (!holder || holder->childCount() == 0) return;
  if (auto* p = holder->GetChild(0)->entity()->GetComponentInChildren<qm::Particles>(true)) p->Play();
}

// Resolves one shot for the current weapon type, then does the work common to them all: reload or
// magazine display, vibration and restarting time1. Each branch must spend its own ammunition
// before the check at the end. FireSanDanGun and FireLiuDanGun do so inside, while the two
// single-ray branches do it here.
void Sniper::AutoFires(int index) {
  if (CurrentGun && CurrentGun->activeSelf() && gunBehaviour) {
    // Fire points that hang elsewhere are brought back under this transform before the shot, and
    // only while a gun is active.
    for (qm::Transform* fp : {firePoint.get(), firePoint2.get()})
      if (fp && fp->parent() != transform()) fp->SetParent(transform(), true);
  }
  CurrentPhase = Phase::Watch;
  if (CurrentWeapenType == WeaponType::Shotgun) {
    // The routine spends the round but plays no sound, so the sound and the muzzle flash follow
    // here.
    FireSanDanGun();
    if (gunBehaviour) gunBehaviour->PlaySound(2);
    PlayMuzzle(FireTeXiao2);
  } else if (CurrentWeapenType == WeaponType::GrenadeLauncher) {
    // Unlike the shotgun routine, this one plays its own sound, so adding one here would play it
    // twice.
    FireLiuDanGun();
  } else if (CurrentWeapenType == WeaponType::SniperRifle) {
    if (auto hit = qm::Collisions::CastRay(ray, kSingleRayReach, layer)) {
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
    --bulletCount;
    if (gunBehaviour) gunBehaviour->PlaySound(2);
  } else {
    const auto hit = qm::Collisions::CastRay(ray, kSingleRayReach, layer);
    BanditTarget* bandit = nullptr;
    // A ray that meets nothing becomes None, which falls through to the last branch and clears the
    // marker just as scenery does. A barrel or a dead bandit leaves the marker as it was.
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
      SetMarker(false);
    }
    --bulletCount;
    if (gunBehaviour) gunBehaviour->PlaySound(2);
    PlayMuzzle(index != 0 ? FireTeXiao1 : FireTeXiao2);
  }
  // The count has already been lowered by now: a shot fired with 1 left gives 0 and shows the
  // magazine, and the next one gives -1 and reloads.
  if (bulletCount < 0)
    Reload();
  else
    ShowMagazine();
  Vibrate();
  time1 = 0;
}

// Vibrates only when there is a HUD and its shake setting is on.
void Sniper::Vibrate() {
  const UIManager* hud = UIManager::GetInstance();
  if (!hud || !hud->GetShake()) return;
  if (qm::VibratorBridge* bridge = qm::VibratorBridge::GetInstance(entity()->name)) bridge->SetVibrator(ls, -1);
}

// Fires five rays for one round. The centre ray, index 0, alone drives the marker, IsHit and
// barrels; the four around it only damage bandits and props and place effects. Each ray applies
// its own hit, so a bandit struck by three rays is hit three times, unless IsDie becomes set in
// between, since Classify looks again for each ray.
void Sniper::FireSanDanGun() {
  const qm::Ray* rays[] = {&ray, &ray1, &ray2, &ray3, &ray4};
  for (int i = 0; i < 5; ++i) {
    const auto hit = qm::Collisions::CastRay(*rays[i], shotRange, layer);
    if (!hit) continue;
    BanditTarget* bandit = nullptr;
    const HitKind kind = Classify(*hit, &bandit);
    if (kind == HitKind::LiveBandit) {
      ApplyHit(*hit, kind, bandit);
      HitEffect(*rays[i], *hit);
      if (i == 0) {
        SetMarker(true);
        bandit->IsHit = true;
      }
    } else if (kind == HitKind::Prop) {
      ApplyHit(*hit, kind, bandit);
      HitYanTiEffect(*rays[i], *hit);
      if (i == 0) SetMarker(false);
    } else if (i == 0 && kind == HitKind::Barrel) {
      ApplyHit(*hit, kind, bandit);
    } else if (i == 0 && kind == HitKind::Other) {
      SetMarker(false);
    }
  }
  // One round goes per call, however many of the rays meet something.
  --bulletCount;
  if (UIManager* hud = UIManager::GetInstance()) hud->SetSanDanAimerScale();
}

// Resolves the shot along the centre ray at once, with no projectile in flight. The round and the
// sound are spent even when the ray meets nothing.
void Sniper::FireLiuDanGun() {
  if (auto hit = qm::Collisions::CastRay(ray, kSingleRayReach, layer)) {
    BanditTarget* bandit = nullptr;
    const HitKind kind = Classify(*hit, &bandit);
    // The blast is only a placed and scaled clone; the damage comes from ApplyHit. If the prefab
    // fails to load, the hit still counts, without the picture.
    auto blast = [&] {
      qm::Prefab tpl = qm::Assets::LoadPrefab("Prefabs/爆炸");
      if (!tpl.valid()) return;
      Entity* fx = qm::CloneTemplate(tpl);
      fx->transform()->SetPosition(hit->point);
      fx->transform()->SetLocalScale({0.05f, 0.05f, 0.05f});
    };
    // A dead bandit still shows the blast, but takes no damage and leaves the marker alone.
    if (kind == HitKind::LiveBandit || kind == HitKind::DeadBandit) {
      if (kind == HitKind::LiveBandit) {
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
  --bulletCount;
  if (gunBehaviour) gunBehaviour->PlaySound(2);
}

// Shoots from the named fire point along its own forward axis instead of using the aiming ray, and
// filters by CanFirelayer. It pushes bodies around the impact but calls no ApplyHit and spends no
// ammunition, so nothing happens when the ray meets nothing.
void Sniper::FireHuoJianTong() {
  Entity* from = Entity::Find("HuoJianTongFirePoint");
  if (!from) return;
  const qm::Ray r(from->transform()->position(), from->transform()->forward());
  const auto hit = qm::Collisions::CastRay(r, kSingleRayReach, CanFirelayer);
  if (!hit) return;
  // The lookup gives a layer number, which Bit turns into the mask that the sphere query takes.
  // The spelling has to match the layer's name exactly.
  const int charactor = qm::Layers::FromName("Charactor");
  for (qm::Collider* c : qm::Collisions::InSphere(hit->point, kRocketRadius, qm::Layers::Bit(charactor)))
    if (qm::Body* body = c->entity()->GetComponent<qm::Body>())
      body->AddBlast(kRocketForce, hit->point, kRocketRadius, 0, qm::Body::Push::Force);
}

// Fires both guns as one shot: two trails fly to the same point, a single ray decides the hit, and
// two rounds are spent. The pool may have no trail to give, so each is checked before use.
// Reloading is not handled here.
void Sniper::FireShuangChongFeng() {
  ObjectPool* pool = ObjectPool::Instance();
  const qm::Handle<qm::Transform>* mounts[] = {&firePoint, &firePoint2};
  const qm::Handle<qm::Transform>* looks[] = {&bulletMessage, &bulletMessage2};
  Entity* trails[2] = {};
  for (int i = 0; i < 2; ++i) {
    trails[i] = pool->GetObj(kTrails[i]);
    if (trails[i]) Mount(trails[i], *mounts[i], *looks[i]);
  }
  const auto hit = qm::Collisions::CastRay(ray, kSingleRayReach, layer);
  for (Entity* trail : trails) {
    if (!trail) continue;
    if (hit) qm::TweenMove(trail->transform(), hit->point, kTrailFlight).SetEase(qm::Ease::InExpo);
    // Once placed at the muzzle, the trail leaves the fire point, so it no longer follows the gun
    // as the view turns.
    if (BulletPool) trail->transform()->SetParent(BulletPool.get(), true);
  }
  if (hit) {
    BanditTarget* bandit = nullptr;
    if (Classify(*hit, &bandit) == HitKind::LiveBandit) ApplyHit(*hit, HitKind::LiveBandit, bandit);
  }
  bulletCount -= 2;
  if (gunBehaviour) gunBehaviour->PlaySound(2);
  PlayEffect(KaiHuoEffect);
  PlayEffect(KaiHuoEffect2);
}

void Sniper::HitDunPaiEffect(const qm::Ray& r, const qm::RayHit& hit) {
  Entity* holder = Entity::Find("Particle");
  PlaceEffect("PlaneExplose", r, hit, holder ? holder->transform() : nullptr);
}

void Sniper::AddBaoTouCount() {
  ++BaoTouCount;
  // The test is "at least", so later calls set the same flag again with no further effect.
  if (BaoTouCount >= TargetShotHeadCount)
    if (GameManager* gm = GameManager::Instance.get()) gm->NumberTwoStar = true;
}

void Sniper::ShowLianSha() {
  if (UIManager* hud = UIManager::GetInstance()) hud->ShowLianSha(LianShaCount);
  // Shortens the interval on each call down to a floor of 2: with a decrease of 0.5, 3 becomes
  // 2.5, then 2, and stays there.
  LianShaIntervalTime = LianShaIntervalTime > 2 ? LianShaIntervalTime - LianShaDecreaseTime : 2;
}
