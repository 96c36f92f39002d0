// A battle scene on a headless engine, started from a prepared save file with a fixed
// random seed, driven through the automation driver.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/GunBehaviour.h"
#include "battle/Sniper.h"
#include "battle/UIManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "framework/GameManager.h"
#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "platform/Camera.h"
#include "platform/Collisions.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"
#include "support/DrivenTest.h"

namespace qmtest {

class BattleSceneTest : public DrivenTest {
 protected:
  static constexpr float kCentreX = 540, kCentreY = 960;

  // A record past both tutorials, at campaign level `level` with gun `gun` selected.
  static SaveDataCom Record(int level = 1, int gun = 1) {
    SaveDataCom r = SaveDataCom::GetDefaultSaveData();
    r.HaveComputeEnterGame = true;
    r.XinShouLevel = 1;
    r.NowLevel = level;
    r.SelectGun = gun;
    r.MaxGunLevel = 50;
    r.MuteEffect = true;
    return r;
  }
  void Start(const SaveDataCom& record, const std::string& scene = "Level1", uint64_t seed = 7) {
    WriteSave(record);
    qm::Random::InitState(seed);
    engine->LoadSceneNow(scene);
    Step(2);
  }

  Sniper& Player() { return *qm::Ensure(qm::Entity::Find("Game/Player"))->GetComponent<Sniper>(); }
  UIManager& Hud() { return *qm::Ensure(UIManager::GetInstance(), "no HUD"); }
  EnemyManager& Director() { return *qm::Ensure(EnemyManager::GetInstance(), "no director"); }
  qm::Camera& Camera() { return *qm::Ensure(qm::Camera::main(), "no camera"); }

  // Live bandits of the field, in spawn order of their points.
  std::vector<EnemyBase*> Bandits() {
    std::vector<EnemyBase*> out;
    for (EnemyBase* b : qm::FindObjectsOfType<EnemyBase>())
      if (!b->IsDie) out.push_back(b);
    return out;
  }

  // Turns the view so the screen centre looks at `world`.
  void AimAt(qm::Vec3 world) {
    qm::Transform* view = Player().transform();
    const qm::Vec3 d = world - view->position();
    const float yaw = std::atan2(d.x, d.z) * qm::Calc::Rad2Deg;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * qm::Calc::Rad2Deg;
    view->SetLocalEulerAngles({pitch, yaw, 0});
  }
  // True when the centre ray meets `collider` first.
  bool CentreSees(const qm::Entity* collider) {
    const auto hit = qm::Collisions::CastRay(Camera().RayThroughScreen({kCentreX, kCentreY, 0}), 100, Player().layer);
    return hit && hit->entity() == collider;
  }

  // One frame with finger 0 held at the screen centre.
  void Hold(qm::TouchPhase phase = qm::TouchPhase::Stationary) {
    Drive("touch 0 " + std::string(qm::TouchPhaseName(phase)) + " 540 960");
  }
  void HoldFor(int frames) {
    Hold(qm::TouchPhase::Began);
    for (int i = 1; i < frames; ++i) Hold();
  }
  void Release() { Hold(qm::TouchPhase::Ended); }
};

}  // namespace qmtest
