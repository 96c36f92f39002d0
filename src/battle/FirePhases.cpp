/*
 * Runs the fire cycle by comparing the magazine count with lastFireBullet and by setting animation
 * flags on the gun. A fire style asks for a shot through RequestShot, which closes the gate;
 * GateTick opens it again after the shot interval. Reload only starts a reload, and test()
 * completes it once the gun reports the end. Link must come first, because the other methods use
 * its pointers unchecked.
 */
#include "battle/FirePhases.h"

#include "battle/GunBehaviour.h"
#include "battle/ShotResolver.h"
#include "battle/SniperArms.h"
#include "battle/SniperView.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"

using qm::Entity;

namespace {

constexpr float kSingleRayReach = 100;
constexpr float kReloadDoneTime = 5;

UIManager* Hud() { return UIManager::GetInstance(); }

}  // namespace

void FirePhases::Link(qm::Script& host, SniperArms& arms, SniperView& view, ShotResolver& shots) {
  host_ = &host;
  arms_ = &arms;
  view_ = &view;
  shots_ = &shots;
}

bool FirePhases::touchOnScreen() const {
  const UIManager* hud = Hud();
  return hud && hud->touchOnScreen;
}

bool FirePhases::GateArmed() const { return arms_->bulletCount == lastFireBullet; }

// For example, after a shot lastFireBullet is -5. With time2 at 0.2, frame times add up in time1
// until they reach 0.2, then the gate takes the current bulletCount and GateArmed is true again.
void FirePhases::GateTick() {
  const SniperArms& arms = *arms_;
  // The gun's reload value is also 0 before the clip begins, so isReload1 is needed to tell a
  // finished reload from one that has not started.
  if (arms.gunBehaviour && arms.gunBehaviour->GetIsReload() == 0 && isReload1) {
    isReload1 = false;
    test();
  } else if (lastFireBullet != arms.bulletCount) {
    time1 += qm::Time::Delta();
    if (time1 >= arms.time2) {
      time1 = 0;
      lastFireBullet = arms.bulletCount;
    }
  }
}

void FirePhases::FingersLost() {
  SniperArms& arms = *arms_;
  // Also ends a waiting DelayFire, which could otherwise change the phase after this reset.
  host_->StopAllRoutines();
  CurrentPhase = Phase::Idle;
  if (GunBehaviour* gun = arms.gunBehaviour) {
    gun->FireToReload(false);
    gun->IdelToReload(false);
    gun->ReloadToIdel(true);
    gun->SetIsFire(1);
  }
  isClickChangeBullet = false;
  arms.bulletCount = arms.allBulletCount;
  arms.ShowMagazine();
}

void FirePhases::RequestShot() {
  // No count of zero or more equals -5, so GateArmed stays false and repeated calls in the
  // following frames can't ask for a second shot.
  lastFireBullet = -5;
  if (arms_->gunBehaviour) arms_->gunBehaviour->isHaveAim = true;
}

// Idle and Snipe both lead to Snipe and the aim animation. Watch restarts the short delay back to
// Idle. RunNext and Reload match neither branch, so a running reload is left alone.
void FirePhases::PhaseStep() {
  GunBehaviour* gun = arms_->gunBehaviour;
  if (!gun) return;
  if (CurrentPhase == Phase::Idle || CurrentPhase == Phase::Snipe) {
    CurrentPhase = Phase::Snipe;
    gun->FireToIdel(false);
    gun->CancelAimBool(false);
    gun->Aim1();
    gun->FireToIdel(false);
  } else if (CurrentPhase == Phase::Watch) {
    gun->ReloadToFire(false);
    gun->FireToIdel(false);
    // Stopping the earlier routine before starting the next keeps at most one DelayFire waiting,
    // and each call starts its 0.15 seconds again.
    host_->StopAllRoutines();
    if (!isClickChangeBullet && gun->GetIsFire() != 1) d = host_->StartRoutine(DelayFire(0.15f));
  }
}

// The ray only colours the crosshair here: a shot is requested whether or not it meets anything,
// unlike in FireStyle2.
void FirePhases::FireStyle1() {
  UIManager* hud = Hud();
  const SniperArms& arms = *arms_;
  const bool aimed = qm::Collisions::CastRay(view_->ray, arms.shotRange, shots_->CanFirelayer).has_value();
  if (hud) hud->SetAimerColor(aimed, false);
  if (arms.gunBehaviour && arms.gunBehaviour->GetIsReload() == 0) {
    if (hud) hud->SetAimIsTaiQi(false);
    if (GateArmed()) {
      RequestShot();
      if (hud) hud->SetAimerScale();
    }
  }
  PhaseStep();
  // Comes after PhaseStep so that Phase::Reload is the phase left standing when the magazine is
  // empty.
  if (arms.bulletCount <= 0) Reload();
}

// Asks for a shot only while the aiming ray meets something on the shot layers, so the gun fires
// by itself when the aim crosses a target.
void FirePhases::FireStyle2() {
  UIManager* hud = Hud();
  const SniperArms& arms = *arms_;
  GunBehaviour* gun = arms.gunBehaviour;
  if (qm::Collisions::CastRay(view_->ray, arms.shotRange, shots_->CanFirelayer)) {
    if (hud) hud->SetAimerColor(true, false);
    if (gun && gun->GetIsReload() == 0 && GateArmed()) {
      RequestShot();
      if (hud) hud->SetAimIsTaiQi(false);
      if (arms.CurrentWeapenType != WeaponType::Shotgun && hud) hud->SetAimerScale();
    }
  } else {
    if (hud) hud->SetAimerColor(false, false);
    // On a miss, Idle and Snipe just keep aiming and return before the magazine check. Later
    // phases are put back to Idle, and with a gun in hand the PhaseStep at the end moves them on
    // to Snipe in the same call.
    if (CurrentPhase < Phase::Watch) {
      PhaseStep();
      return;
    }
    CurrentPhase = Phase::Idle;
    if (gun) {
      gun->ReloadToFire(false);
      if (isClickChangeBullet) gun->ReloadToIdel(true);
      gun->Aim1();
      gun->FireLast(false);
      gun->AimBool();
    }
  }
  PhaseStep();
  if (arms.bulletCount <= 0) Reload();
}

qm::Routine FirePhases::DelayFire(float t) {
  co_await qm::WaitSeconds(t);
  // Checked after the wait, since a finger may have come down or a manual reload begun in the
  // meantime.
  if (!isClickChangeBullet && !touchOnScreen()) CurrentPhase = Phase::Idle;
}

void FirePhases::JvJiFireStyle() {
  const SniperArms& arms = *arms_;
  const auto hit = qm::Collisions::CastRay(view_->ray, kSingleRayReach, shots_->layer);
  if (!hit) return;
  Entity* target = hit->entity();
  // Only these two tags let the shot go; a ray that stops at other scenery requests nothing.
  if (!target->HasTag("Target") && !target->HasTag("YanTi")) {
    if (isClickChangeBullet && arms.gunBehaviour) arms.gunBehaviour->ReloadToAim(true);
  } else if (arms.gunBehaviour && arms.gunBehaviour->GetIsReload() == 0 && GateArmed()) {
    RequestShot();
  }
  if (arms.bulletCount <= 0) Reload();
}

void FirePhases::TaiQi() {
  SniperArms& arms = *arms_;
  if (arms.CurrentWeapenType == WeaponType::RocketLauncher) {
    // The release runs every frame without a finger, so the type is cleared before firing; left in
    // place, it would fire the launcher again on the next frame.
    arms.CurrentWeapenType.clear();
    shots_->FireHuoJianTong();
    return;
  }
  UIManager* hud = Hud();
  if (arms.CurrentWeapenType == WeaponType::SniperRifle) {
    view_->ZoomOutView();
    if (hud) hud->SetJvJiAim(false);
  }
  if (hud) hud->SetAimIsTaiQi(true);
  CurrentPhase = Phase::Idle;
  if (GunBehaviour* gun = arms.gunBehaviour) {
    gun->ReloadToFire(false);
    if (isClickChangeBullet) gun->ReloadToIdel(true);
    gun->CancelAimBool(true);
    gun->AimToFire(false);
    gun->FireToIdel(true);
    gun->FireLast(false);
    gun->AimBool();
  }
  host_->StopRoutine(c);
  host_->StopRoutine(d);
  if (arms.bulletCount <= 0) Reload();
}

// Sets the phase and flags but leaves bulletCount as it is; the magazine is filled in test(). The
// phase changes even when there is no gun.
void FirePhases::Reload() {
  if (UIManager* hud = Hud()) hud->SetAimerColor(false, true);
  CurrentPhase = Phase::Reload;
  GunBehaviour* gun = arms_->gunBehaviour;
  if (!gun) return;
  gun->FireLast(false);
  gun->FireToIdel(false);
  gun->FireToAim(false);
  gun->ReloadToIdel(false);
  gun->FireToReload(true);
}

void FirePhases::test() {
  SniperArms& arms = *arms_;
  if (GunBehaviour* gun = arms.gunBehaviour) {
    gun->FireToReload(false);
    gun->IdelToReload(false);
    // A finger still down sends the animation straight back to firing; otherwise it goes to idle.
    if (!touchOnScreen()) {
      gun->ReloadToIdel(true);
    } else {
      gun->ReloadToFire(true);
      gun->FireToIdel(false);
    }
    gun->SetIsFire(1);
  }
  CurrentPhase = Phase::Idle;
  isClickChangeBullet = false;
  arms.bulletCount = arms.allBulletCount;
  // Already past any interval up to 5 seconds, so the next GateTick that finds the gate closed
  // opens it without a further wait.
  time1 = kReloadDoneTime;
  arms.ShowMagazine();
}

void FirePhases::ChangeBullet() {
  if (qm::Input::touchCount() > 2) return;
  GunBehaviour* gun = arms_->gunBehaviour;
  if (gun && gun->InReloadState()) return;
  // Stays set until test() or FingersLost clears it, and meanwhile keeps DelayFire from returning
  // the phase to Idle.
  isClickChangeBullet = true;
  if (gun) gun->IdelToReload(true);
  Reload();
  time1 = kReloadDoneTime;
}
