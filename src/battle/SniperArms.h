// The weapon controller's arms: the gun in hand with its magazine and numbers, arming it at
// start-up, the swap to the powerful gun and back, the rocket launcher, and the muzzle.
#pragma once

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Math.h"

class GunBehaviour;

class SniperArms {
 public:
  float MouseSliding = 0.4f;  // degrees of view turn per pixel of smoothed travel, by gun
  std::string CurrentWeapenType;
  int bulletCount = 0;
  int allBulletCount = 0;
  float time2 = 0;  // shot interval
  float shotRange = 0;
  float bulletAttack = 0;
  qm::Handle<GunBehaviour> gunBehaviour;
  qm::Handle<qm::Entity> CurrentGun, DaoJuGun;
  qm::Handle<qm::Transform> gunRoot, DaoJu;
  qm::Handle<qm::Transform> firePoint, firePoint2, bulletMessage, bulletMessage2;
  qm::Handle<qm::Transform> FireTeXiao1, FireTeXiao2;
  qm::Handle<qm::Entity> KaiHuoEffect;
  qm::Handle<qm::Entity> KaiHuoEffect2;  // the second barrel's muzzle effect, when a scene sets one
  qm::Handle<qm::Transform> BulletPool;  // "BulletPool": where flying trails go
  qm::Handle<qm::Entity> bullet;         // the pooled object AutoRecycle hands back
  qm::Vec3 firePointPos1;
  bool isInit = false;
  bool isChangeGun = true;  // false while the powerful gun is in hand

  void InitGun();
  void ChangeGun();
  void RecoverGun();
  // Rocket launcher in hand: the gun holder hidden, the launcher shown.
  void ChangeHuoJianTong();
  // The gun goes away and the camera turns down to (-40, 0, 0) over 1 s.
  void PlayerDie();
  void ChangeShowLei();
  // Hands `bullet` back to the battle pool.
  void AutoRecycle();
  // The HUD shows the bullets left.
  void ShowMagazine();

 protected:
  // The holders "GunRoot" and "DaoJu" under `self`, and the trails' "BulletPool".
  void FindHolders(qm::Transform& self);
  // Swaps the powerful gun in while the boost is on, and back when it ends.
  void FollowBoost(bool boostOn);
  // The fire points of the selected gun in hand move under `holder` for the shot.
  void HoldFirePointsUnder(qm::Transform& holder);

 private:
  void PlaceMuzzleUnder(const qm::Handle<qm::Transform>& holder);
};
