#include "battle/Sniper.h"

#include <algorithm>
#include <cmath>

#include "battle/GunBehaviour.h"
#include "battle/GunArming.h"
#include "battle/HitRule.h"
#include "battle/TutorialPanelForZhanDou.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "framework/GameManager.h"
#include "framework/GetAssetData.h"
#include "framework/SaveDataCom.h"
#include "platform/AndroidBridge.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Collisions.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

using qm::Entity;
using qm::Handle;
using qm::Vec3;

namespace {

constexpr int kRayOffset = 60;
constexpr float kSingleRayReach = 100;
constexpr int kScopeLayer = 9;
constexpr float kScopedTimeScale = 0.5f;

UIManager* Hud() { return UIManager::GetInstance(); }

}  // namespace

float Sniper::ClampAngle(float angle, float min, float max) {
  if (angle > 180) angle -= 360;
  return std::clamp(angle, min, max);
}

bool Sniper::touchOnScreen() const {
  const UIManager* hud = Hud();
  return hud && hud->touchOnScreen;
}

void Sniper::OnCreate() {
  jc = qm::VibratorBridge::GetInstance(name());
  // The driver's `aim`: the view angles the drag writes, turned onto the point and clamped alike.
  qm::Automation::SetAimHook([self = Handle<Sniper>(this)](Vec3 world) {
    Sniper* s = self.get();
    if (!s) return false;
    qm::Transform* view = s->transform();
    const qm::Camera* eye = qm::Camera::main();
    Vec3 d = world - (eye ? eye->transform()->position() : view->position());
    if (qm::Transform* p = view->parent()) d = p->InverseTransformDirection(d);
    const float yaw = std::atan2(d.x, d.z) * qm::Calc::Rad2Deg;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * qm::Calc::Rad2Deg;
    view->SetLocalEulerAngles({ClampAngle(pitch, s->Ydown, s->Yup), ClampAngle(yaw, s->Xleft, s->Xright), 0});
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
  if (const GetAssetData* data = GetAssetData::Instance.get(); data && data->gameLevelPool)
    for (const GameLevelData& row : data->gameLevelPool->gameLevelDatas)
      if (row.game_level == save.NowLevel) {
        LevelData = row;
        break;
      }
  TargetShotHeadCount = LevelData.ShotHeadCount;
  TargetLianShaCount = LevelData.LianShaCount;
  gunRoot = transform()->Find("GunRoot");
  DaoJu = transform()->Find("DaoJu");
  if (Entity* trails = Entity::Find("BulletPool")) BulletPool = trails->transform();
  EndTargetPoint = Entity::Find("EndTargetPoint");
  StartTargetPoint = Entity::Find("StartTargetPoint");
  agent = GetComponent<qm::NavAgent>();
  InitGun();
  if (qm::Camera* cam = qm::Camera::main()) initFOV = cam->fieldOfView;
}

void Sniper::ShowOilDrum() {
  if (OilDrumList.size() < 2) return;
  auto show = [this](size_t i, bool on) {
    if (OilDrumList[i]) OilDrumList[i]->SetActive(on);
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
  if (agent && to) agent->SetDestination(to->transform()->position());
}

void Sniper::ReportKill() {
  LianShaStart = true;
  EnemyDie = true;
  ++EnemyDieCount;
}

void Sniper::Update() {
  UIManager* hud = Hud();
  if (qm::App::isDebugBuild()) {
    if (qm::Input::GetKeyDown(qm::KeyCode::A) && hud) {
      hud->ShowLianSha(1);
      hud->isBaoTou = true;
    }
    if (qm::Input::GetKeyDown(qm::KeyCode::S)) Run(0);
  }
  if (hud) {
    if (hud->isClickJiLi && isChangeGun) {
      isChangeGun = false;
      ChangeGun();
    } else if (!hud->isClickJiLi && !isChangeGun) {
      isChangeGun = true;
      RecoverGun();
    }
  }
  BuildRays();
  StreakClock();
  if (bulletCount <= 0) Reload();
  if (gunBehaviour && gunBehaviour->GetIsReload() == 0 && isReload1) {
    isReload1 = false;
    test();
  } else if (lastFireBullet != bulletCount) {
    time1 += qm::Time::Delta();
    if (time1 >= time2) {
      time1 = 0;
      lastFireBullet = bulletCount;
    }
  }
  GameManager* gm = GameManager::Instance.get();
  const float hp = gm ? gm->PlayerHp() : 0;
  if (touchOnScreen()) {
    if (TutorialPanelForZhanDou* tutorial = TutorialHint()) tutorial->FingerState(false);
    if (gunBehaviour) gunBehaviour->JiaTeLinIsRed = true;
    MoveView();
    if (CurrentWeapenType == WeaponType::RocketLauncher || isClickChangeBullet) return;
    if (hud && hud->isAutoFire) {
      FireStyle1();
    } else if (CurrentWeapenType == WeaponType::SniperRifle && hp > 0) {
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
      return;
    } else {
      FireStyle2();
    }
  }
  if (touchOnScreen()) return;
  lastTouchCount_ = 0;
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

TutorialPanelForZhanDou* Sniper::TutorialHint() const {
  return SaveDataCom::Instance().NowLevel == 0 ? TutorialPanelForZhanDou::GetInstance() : nullptr;
}

void Sniper::BuildRays() {
  qm::Camera* cam = qm::Camera::main();
  if (!cam) return;
  const int cx = cam->pixelWidth() / 2;
  const int cy = cam->pixelHeight() / 2;
  auto through = [cam](int x, int y) {
    return cam->RayThroughScreen({static_cast<float>(x), static_cast<float>(y), 0});
  };
  ray = through(cx, cy);
  ray1 = through(cx - kRayOffset, cy);
  ray2 = through(cx + kRayOffset, cy);
  ray3 = through(cx, cy - kRayOffset);
  ray4 = through(cx, cy + kRayOffset);
}

void Sniper::StreakClock() {
  if (!LianShaStart) return;
  LianShaTime += qm::Time::Delta();
  if (LianShaTime - LastLianShaTime > LianShaIntervalTime) {
    LianShaStart = false;
    LastLianShaTime = LianShaTime = 0;
    LianShaCount = 0;
    LianShaIntervalTime = 3;
    EnemyDieCount = 0;
    return;
  }
  if (!EnemyDie) return;
  EnemyDie = false;
  for (; EnemyDieCount > 0; --EnemyDieCount) {
    ++LianShaCount;
    if (LianShaCount == TargetLianShaCount)
      if (GameManager* gm = GameManager::Instance.get()) gm->NumberThreeStar = true;
  }
  LastLianShaTime = LianShaTime;
}

void Sniper::TurnBy(Vec3 newer, Vec3& older) {
  const Vec3 half = Vec3::Lerp(older, newer, 0.5f);
  older = half;
  qm::Transform* view = transform();
  Vec3 e = view->localEulerAngles() + Vec3(-(newer.y - half.y), newer.x - half.x, 0) * MouseSliding;
  view->SetLocalEulerAngles({ClampAngle(e.x, Ydown, Yup), ClampAngle(e.y, Xleft, Xright), e.z});
}

void Sniper::MoveView() {
  const auto& touches = qm::Input::touches();
  const int n = static_cast<int>(touches.size());
  auto pos = [](const qm::Touch& t) { return Vec3(t.position.x, t.position.y, 0); };
  if (n == 1) {
    const qm::Touch& t = touches[0];
    // A changed finger set starts from where the remaining finger is, so the view does not jump.
    if (t.phase == qm::TouchPhase::Began || lastTouchCount_ != 1) newMousePosition = oldMousePosition = pos(t);
    else if (t.phase == qm::TouchPhase::Moved) newMousePosition = pos(t);
    if (newMousePosition != oldMousePosition) TurnBy(newMousePosition, oldMousePosition);
    if (t.phase != qm::TouchPhase::Canceled) oldMousePosition = newMousePosition;
  } else if (n == 2) {
    const qm::Touch& t0 = touches[0];
    const qm::Touch& t1 = touches[1];
    const bool reseed = lastTouchCount_ != 2;
    if (t0.phase == qm::TouchPhase::Began || reseed) newMousePosition = oldMousePosition = pos(t0);
    if (t1.phase == qm::TouchPhase::Began || reseed) newMousePosition1 = oldMousePosition1 = pos(t1);
    if (t0.phase == qm::TouchPhase::Moved) newMousePosition = pos(t0);
    if (t1.phase == qm::TouchPhase::Moved) newMousePosition1 = pos(t1);
    const bool moved0 = newMousePosition != oldMousePosition;
    const bool moved1 = newMousePosition1 != oldMousePosition1;
    if (moved0 && !moved1) TurnBy(newMousePosition, oldMousePosition);
    else if (moved1 && !moved0) TurnBy(newMousePosition1, oldMousePosition1);
    if (t0.phase != qm::TouchPhase::Canceled && t1.phase != qm::TouchPhase::Canceled) {
      oldMousePosition = newMousePosition;
      oldMousePosition1 = newMousePosition1;
    }
  } else {
    StopAllRoutines();
    CurrentPhase = Phase::Idle;
    if (gunBehaviour) {
      gunBehaviour->FireToReload(false);
      gunBehaviour->IdelToReload(false);
      gunBehaviour->ReloadToIdel(true);
      gunBehaviour->SetIsFire(1);
    }
    isClickChangeBullet = false;
    bulletCount = allBulletCount;
    if (UIManager* hud = Hud()) hud->SetCurrentBulletCount(bulletCount);
  }
  lastTouchCount_ = n;
}

void Sniper::RequestShot() {
  lastFireBullet = -5;
  if (gunBehaviour) gunBehaviour->isHaveAim = true;
}

void Sniper::PhaseStep() {
  if (!gunBehaviour) return;
  if (CurrentPhase == Phase::Idle || CurrentPhase == Phase::Snipe) {
    CurrentPhase = Phase::Snipe;
    gunBehaviour->FireToIdel(false);
    gunBehaviour->CancelAimBool(false);
    gunBehaviour->Aim1();
    gunBehaviour->FireToIdel(false);
  } else if (CurrentPhase == Phase::Watch) {
    gunBehaviour->ReloadToFire(false);
    gunBehaviour->FireToIdel(false);
    StopAllRoutines();
    if (!isClickChangeBullet && gunBehaviour->GetIsFire() != 1) d = StartRoutine(DelayFire(0.15f));
  }
}

void Sniper::FireStyle1() {
  UIManager* hud = Hud();
  const bool aimed = qm::Collisions::CastRay(ray, shotRange, CanFirelayer).has_value();
  if (hud) hud->SetAimerColor(aimed, false);
  if (gunBehaviour && gunBehaviour->GetIsReload() == 0) {
    if (hud) hud->SetAimIsTaiQi(false);
    if (GateArmed()) {
      RequestShot();
      if (hud) hud->SetAimerScale();
    }
  }
  PhaseStep();
  if (bulletCount <= 0) Reload();
}

void Sniper::FireStyle2() {
  UIManager* hud = Hud();
  if (qm::Collisions::CastRay(ray, shotRange, CanFirelayer)) {
    if (hud) hud->SetAimerColor(true, false);
    if (gunBehaviour && gunBehaviour->GetIsReload() == 0 && GateArmed()) {
      RequestShot();
      if (hud) hud->SetAimIsTaiQi(false);
      if (CurrentWeapenType != WeaponType::Shotgun && hud) hud->SetAimerScale();
    }
  } else {
    if (hud) hud->SetAimerColor(false, false);
    if (CurrentPhase < Phase::Watch) {
      PhaseStep();
      return;
    }
    CurrentPhase = Phase::Idle;
    if (gunBehaviour) {
      gunBehaviour->ReloadToFire(false);
      if (isClickChangeBullet) gunBehaviour->ReloadToIdel(true);
      gunBehaviour->Aim1();
      gunBehaviour->FireLast(false);
      gunBehaviour->AimBool();
    }
  }
  PhaseStep();
  if (bulletCount <= 0) Reload();
}

qm::Routine Sniper::DelayFire(float t) {
  co_await qm::WaitSeconds(t);
  if (!isClickChangeBullet && !touchOnScreen()) CurrentPhase = Phase::Idle;
}

void Sniper::ZoomInView() {
  temp_B = true;
  qm::Camera* cam = qm::Camera::main();
  if (!cam) return;
  cam->ShowLayer(kScopeLayer, false);
  const float step = qm::Time::Delta() * zoomInSpeed;
  if (cam->fieldOfView - step >= initFOV / zoomLevel) cam->fieldOfView -= step;
  // A pause (time scale 0) pressed during the zoom holds.
  if (qm::Time::Scale() != 0) qm::Time::SetScale(kScopedTimeScale);
}

void Sniper::ZoomOutView() {
  qm::Camera* cam = qm::Camera::main();
  if (!cam) return;
  const float step = qm::Time::Delta() * zoomOutSpeed;
  if (cam->fieldOfView + step <= initFOV) {
    cam->fieldOfView += step;
    return;
  }
  if (!temp_B) return;
  cam->ShowLayer(kScopeLayer, true);
  const GameManager* gm = GameManager::Instance.get();
  if (qm::Time::Scale() != 0) qm::Time::SetScale(gm && gm->PlayerHp() <= 0 ? 0.0f : 1.0f);
  temp_B = false;
}

void Sniper::JvJiFireStyle() {
  const auto hit = qm::Collisions::CastRay(ray, kSingleRayReach, layer);
  if (!hit) return;
  Entity* target = hit->entity();
  if (!target->HasTag("Target") && !target->HasTag("YanTi")) {
    if (isClickChangeBullet && gunBehaviour) gunBehaviour->ReloadToAim(true);
  } else if (gunBehaviour && gunBehaviour->GetIsReload() == 0 && GateArmed()) {
    RequestShot();
  }
  if (bulletCount <= 0) Reload();
}

void Sniper::TaiQi() {
  if (CurrentWeapenType == WeaponType::RocketLauncher) {
    CurrentWeapenType.clear();
    FireHuoJianTong();
    return;
  }
  UIManager* hud = Hud();
  if (CurrentWeapenType == WeaponType::SniperRifle) {
    ZoomOutView();
    if (hud) hud->SetJvJiAim(false);
  }
  if (hud) hud->SetAimIsTaiQi(true);
  CurrentPhase = Phase::Idle;
  if (gunBehaviour) {
    gunBehaviour->ReloadToFire(false);
    if (isClickChangeBullet) gunBehaviour->ReloadToIdel(true);
    gunBehaviour->CancelAimBool(true);
    gunBehaviour->AimToFire(false);
    gunBehaviour->FireToIdel(true);
    gunBehaviour->FireLast(false);
    gunBehaviour->AimBool();
  }
  StopRoutine(c);
  StopRoutine(d);
  if (bulletCount <= 0) Reload();
}
