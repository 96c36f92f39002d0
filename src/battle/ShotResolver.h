// The weapon controller's shot resolution: the rays each weapon type casts, the hit rule by
// tag, the hit effects, the muzzle flashes, the rocket blast and the vibration of a shot.
// It works on the gun in hand and the aiming rays that the controller hands it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/Layers.h"

class BanditTarget;
class SniperArms;
class SniperView;
namespace qm {
class Component;
struct Ray;
struct RayHit;
class VibratorBridge;
}  // namespace qm

class ShotResolver {
 public:
  qm::LayerBits CanFirelayer = qm::kAllLayers;  // what the aim-to-fire tests look for
  qm::LayerBits layer = qm::kAllLayers;         // what shots hit
  qm::VibratorBridge* jc = nullptr;
  std::vector<int64_t> ls{0, 10};  // the vibration pattern

  // The rocket blast from "HuoJianTongFirePoint": bodies on "Charactor" near the hit are pushed.
  void FireHuoJianTong();

  /* OPERATIONS A SCENE MAY BIND (nothing in the game calls them) */
  // Both barrels at once: two pooled trails fly from the fire points to the centre ray's
  // hit in 0.06 s; a live bandit takes the hit rule; two bullets are spent.
  void FireShuangChongFeng();
  // The shield-hit effect "PlaneExplose" under "Particle" at the hit, looking back along the ray.
  void HitDunPaiEffect(const qm::Ray& r, const qm::RayHit& hit);

 protected:
  // What a shot works on: `owner` vibrates under its object's name.
  void Link(const qm::Component& owner, SniperArms& arms, const SniperView& view);
  // One shot of the weapon type in hand from barrel `index`: the rays, the hits, the bullets
  // spent, the fire sound and the muzzle flash.
  void ResolveShot(int index);
  void Vibrate();

 private:
  enum class HitKind { None, LiveBandit, DeadBandit, Prop, Barrel, Other };
  HitKind Classify(const qm::RayHit& hit, BanditTarget** bandit) const;
  // The hit rule for one ray hit of a bandit, a prop or a barrel.
  void ApplyHit(const qm::RayHit& hit, HitKind kind, BanditTarget* bandit);
  void HitEffect(const qm::Ray& r, const qm::RayHit& hit);
  void HitYanTiEffect(const qm::Ray& r, const qm::RayHit& hit);
  void FireSanDanGun();
  void FireLiuDanGun();

  const qm::Component* owner_ = nullptr;
  SniperArms* arms_ = nullptr;
  const SniperView* view_ = nullptr;
};
