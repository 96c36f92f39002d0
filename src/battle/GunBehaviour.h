// The component on every gun model of the battle: reads its stats from the battle gun
// table, owns the model's state machine and sound, and reports the fire clip's shot, the
// reload clip's start and end and the sniper sight back to the weapon controller.
#pragma once

#include <string>

#include "framework/GunTypeData.h"
#include "platform/core/Assets.h"
#include "platform/core/Sound.h"
#include "platform/world/CueReceiver.h"
#include "platform/core/Entity.h"
#include "platform/core/Script.h"

namespace qm {
class MotionPlayer;
}

class GunBehaviour : public qm::Script, public qm::CueReceiver {
 public:
  GunBehaviour();

  /* MODEL REFERENCES */
  qm::Handle<qm::Transform> FirePoint, FirePoint2;  // muzzle points; the second only on two barrels
  qm::Handle<qm::Transform> KaiHuo, KaiHuo2;        // muzzle-flash holders
  qm::Handle<qm::Transform> Bullet, Bullet2;
  qm::Handle<qm::Entity> FireLight, FireLight2;
  qm::Handle<qm::Entity> JiaTeLin;  // rotary barrel tinted by heat
  qm::SoundClip ReloadSound, FireSound;

  /* STATS */
  int BulletCount = 0;
  float shotSpeed = 0.05f;
  float ShotRange = 0;
  float Attack = 0;
  std::string CurrentWeapenType;
  GunTypeData temp, temp1, temp2;
  int JiLiBulletCount = 0;
  float JiLishotSpeed = 0, JiLiShotRange = 0, JiLiAttack = 0;

  /* STATE */
  qm::Handle<qm::MotionPlayer> gunAnimator;
  qm::Handle<qm::SoundPlayer> audiosource;
  qm::Handle<qm::Entity> Player;
  bool isHaveAim = false;  // the controller asks for a shot
  bool isCanShot = false;
  int isReload = 0;
  int isFir = 0;
  int JvJiOpenAim = 1;
  bool JiaTeLinIsRed = false;
  float redTime = 1;
  bool isPlayFireSound = false;

  [[nodiscard]] int GetIsReload() const { return isReload; }
  void SetIsReload(int i);
  void SetIsFire(int i) { isFir = i; }
  [[nodiscard]] int GetIsFire() const { return isFir; }
  [[nodiscard]] int GetJvJiOpen() const { return JvJiOpenAim; }
  void SetJvJiOpen(int a) { JvJiOpenAim = a; }
  // The state on layer 0 is "Reload".
  [[nodiscard]] bool InReloadState() const;
  void PlaySound(int i);
  void OpenFire(int i);
  void SetFireLight(int i);
  void SetJiaTeLinColor(float v);
  void SetGunPosition();
  void JiLiGun();

  /* STATE MACHINE PARAMETERS */
  void Aim1() { SetBool("GunSightBool", true); }
  void AimBool() { SetBool("GunSightBool", false); }
  void CancelAimBool(bool b) { SetBool("CancelBool", b); }
  void FireToReload(bool b) { SetBool("FireToReload", b); }
  void ReloadToFire(bool b) { SetBool("ReloadToFire", b); }
  void ReloadToIdel(bool b);
  void IdelToReload(bool b) { SetBool("IdelToReload", b); }
  void FireToIdel(bool b) { SetBool("FireToIdel", b); }
  void FireToAim(bool b) { SetBool("FireToAim", b); }
  void FireLast(bool b) { SetBool("FireLast", b); }
  void AimToFire(bool b) { SetBool("AimToFire", b); }
  void ReloadToAim(bool b) { SetBool("ReloadToAim", b); }
  void AimToReload(bool b) { SetBool("AimToReload", b); }

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void SetBool(const char* name, bool on);
};
