/*
 * Joins view, arms, fire phases and shot resolution into one object and drives them in a fixed
 * frame order. The constructor links the parts, Start finds the holders and arms the gun, and
 * Update then goes to Touching or Released by the touch state. AutoFires comes from the gun
 * instead of from Update; the two meet in bulletCount, which a shot lowers and the next frame
 * checks.
 */
#include "battle/Sniper.h"

#include "battle/GunBehaviour.h"
#include "battle/TutorialPanelForZhanDou.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/App.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "platform/world/NavAgent.h"

using qm::Entity;
using qm::Handle;
using qm::Vec3;

// The links are addresses of this object's own bases, so a copy of the object would still point
// into the first one.
Sniper::Sniper() {
  SniperArms& arms = *this;
  SniperView& view = *this;
  ShotResolver& shots = *this;
  ShotResolver::Link(*this, arms, view);
  FirePhases::Link(*this, arms, view, shots);
}

void Sniper::OnCreate() {
  jc = qm::VibratorBridge::GetInstance(name());
  // The driver's `aim`: the view angles the drag writes, turned onto the point and clamped alike.
  qm::Automation::SetAimHook([self = Handle<Sniper>(this)](Vec3 world) {
    // The hook can outlive the player; the handle then yields null and the aim reports failure.
    Sniper* s = self.get();
    if (!s) return false;
    s->TurnTowards(*s->transform(), world);
    return true;
  });
}

void Sniper::Start() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.HaveComputeEnterGame) ShowOilDrum();
  if (GameManager* gm = GameManager::Instance.get()) {
    gm->SetPlayerHp(GameManager::MaxHp);
    gm->NumberTwoStar = gm->NumberThreeStar = false;
    gm->DiamondCount = 0;
  }
  ReadLevel(save.NowLevel);
  // Must come before InitGun, which puts the gun model under the gunRoot found here.
  FindHolders(*transform());
  EndTargetPoint = Entity::Find("EndTargetPoint");
  StartTargetPoint = Entity::Find("StartTargetPoint");
  agent = Get<qm::NavAgent>();
  InitGun();
  if (qm::Camera* cam = qm::Camera::main()) initFOV = cam->fieldOfView;
}

// Levels 0, 4, 8 and so on roll for the drums; the others hide both. A roll of 0 shows only the
// first, 1 only the second, and anything else both.
void Sniper::ShowOilDrum() {
  if (OilDrumList.size() < 2) return;
  auto show = [this](size_t i, bool on) {
    if (OilDrumList[i]) OilDrumList[i]->SetShown(on);
  };
  if (SaveDataCom::Instance().NowLevel % 4 != 0) {
    show(0, false);
    show(1, false);
    return;
  }
  const int r = qm::Random::Range(0, 3);
  show(0, r != 1);
  show(1, r != 0);
}

void Sniper::Run(int index) {
  const Handle<Entity>& to = index != 0 ? EndTargetPoint : StartTargetPoint;
  if (agent && to) agent->WalkTo(to->transform()->position());
}

TutorialPanelForZhanDou* Sniper::TutorialHint() const {
  return SaveDataCom::Instance().NowLevel == 0 ? TutorialPanelForZhanDou::GetInstance() : nullptr;
}

void Sniper::Update() {
  UIManager* hud = UIManager::GetInstance();
  if (qm::App::isDeveloperBuild()) {
    if (qm::Input::KeyPressed(qm::KeyCode::A) && hud) {
      hud->ShowLianSha(1);
      hud->isBaoTou = true;
    }
    if (qm::Input::KeyPressed(qm::KeyCode::S)) Run(0);
  }
  // Runs before the magazine check, because a swap refills bulletCount.
  if (hud) FollowBoost(hud->isClickJiLi);
  BuildRays();
  StreakClock();
  if (bulletCount <= 0) Reload();
  GateTick();
  GameManager* gm = GameManager::Instance.get();
  // Without a game manager health reads as 0, so the scope and the release shot stay off.
  const float hp = gm ? gm->PlayerHp() : 0;
  if (touchOnScreen() && !Touching(hud, hp)) return;
  // The touch is read again, since Touching may have called FingersLost; a frame still touched
  // ends here.
  if (touchOnScreen()) return;
  Released(hp);
}

bool Sniper::Touching(UIManager* hud, float hp) {
  if (TutorialPanelForZhanDou* tutorial = TutorialHint()) tutorial->FingerState(false);
  if (gunBehaviour) gunBehaviour->JiaTeLinIsRed = true;
  if (!MoveView(*transform(), MouseSliding)) FingersLost();
  // The view has already turned by now, so aiming goes on while firing is held back.
  if (CurrentWeapenType == WeaponType::RocketLauncher || isClickChangeBullet) return false;
  if (hud && hud->isAutoFire) {
    FireStyle1();
  } else if (CurrentWeapenType == WeaponType::SniperRifle && hp > 0) {
    // Remembers that the rifle was held, so that Released can fire it when the finger lifts.
    jvjistate = true;
    const bool open = gunBehaviour && gunBehaviour->GetJvJiOpen() == 1;
    if (open)
      ZoomInView();
    else
      ZoomOutView();
    if (hud) hud->SetJvJiAim(open);
  } else if (CurrentWeapenType == WeaponType::SniperRifle) {
    ZoomOutView();
    if (hud) hud->SetJvJiAim(false);
    return false;
  } else {
    FireStyle2();
  }
  return true;
}

// Runs in every untouched frame, not just at the lift; clearing jvjistate is what limits the rifle
// to one shot for each hold.
void Sniper::Released(float hp) {
  ForgetFingers();
  if (gunBehaviour) gunBehaviour->JiaTeLinIsRed = false;
  if (CurrentWeapenType == WeaponType::SniperRifle && jvjistate && hp > 0) {
    jvjistate = false;
    if (gunBehaviour && gunBehaviour->GetJvJiOpen() == 1) JvJiFireStyle();
  }
  if (isInit) {
    TaiQi();
    if (TutorialPanelForZhanDou* tutorial = TutorialHint()) tutorial->FingerState(true);
  }
}

void Sniper::AutoFires(int index) {
  HoldFirePointsUnder(*transform());
  CurrentPhase = Phase::Watch;
  ResolveShot(index);
  // A shot that leaves exactly 0 shows 0 on the HUD, and the next Update starts the reload.
  if (bulletCount < 0)
    Reload();
  else
    ShowMagazine();
  Vibrate();
  time1 = 0;
}
