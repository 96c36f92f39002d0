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
#include "platform/world/Camera.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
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
  // A new player's record: neither tutorial done, the tutorial level.
  static SaveDataCom NewPlayer() {
    SaveDataCom r = Record(0, 1);
    r.HaveComputeEnterGame = false;
    r.XinShouLevel = 0;
    r.MaxGunLevel = 1;
    return r;
  }
  void Start(const SaveDataCom& record, const std::string& scene = "Level1", uint64_t seed = 7) {
    WriteSave(record);
    qm::Random::Seed(seed);
    engine->LoadSceneNow(scene);
    Step(2);
  }

  Sniper& Player() { return *qm::Ensure(qm::Entity::Find("Game/Player"))->Get<Sniper>(); }
  UIManager& Hud() { return *qm::Ensure(UIManager::GetInstance(), "no HUD"); }
  EnemyManager& Director() { return *qm::Ensure(EnemyManager::GetInstance(), "no director"); }
  qm::Camera& Camera() { return *qm::Ensure(qm::Camera::main(), "no camera"); }

  // Live bandits of the field, in spawn order of their points.
  std::vector<EnemyBase*> Bandits() {
    std::vector<EnemyBase*> out;
    for (EnemyBase* b : qm::FindAll<EnemyBase>())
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
  // Holds the finger with the crosshair on `b`'s head until it falls (at most `frames`),
  // then lifts it; true when it fell.
  bool ShootDown(EnemyBase* b, int frames = 600) {
    Hold(qm::TouchPhase::Began);
    for (int frame = 0; frame < frames && b->hp > 0; ++frame) {
      AimAt(b->transform()->Find("Bip001/Bip001 Head")->position());
      Hold();
    }
    Release();
    return b->hp <= 0;
  }

  static qm::Entity* HeadOf(EnemyBase* b) {
    qm::Transform* head = b->transform()->Find("Bip001/Bip001 Head");
    return head ? head->entity() : nullptr;
  }
  // Waits until some bandit at its cover shows its head, and aims at it.
  EnemyBase* AimAtAHead(double seconds = 15) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      for (EnemyBase* b : Bandits()) {
        if (b->state != EnemyBase::EnemyState::Attack) continue;  // at its cover, firing
        qm::Entity* head = HeadOf(b);
        AimAt(head->transform()->position());
        if (CentreSees(head)) return b;
      }
      Step();
    }
    return nullptr;
  }
  // The sniper rifle's shot: hold until the sight is open, keep the head in the centre,
  // release.
  void SnipeAt(EnemyBase* b) {
    Hold(qm::TouchPhase::Began);
    for (int i = 0; i < 30; ++i) {
      AimAt(HeadOf(b)->transform()->position());
      Hold();
    }
    AimAt(HeadOf(b)->transform()->position());
    Release();
    Step(3);  // the shot comes with the fire clip's cue
  }
  // Snipes every bandit of the level with the sniper rifle in hand; true once the level is
  // won.
  bool WinBySniping() {
    for (int tries = 0; tries < 120; ++tries) {
      if (GameManager::Instance->IsVictory) return true;
      if (EnemyBase* b = AimAtAHead(1)) {
        SnipeAt(b);
        StepSeconds(1.0);  // the rifle's interval
      }
    }
    return GameManager::Instance->IsVictory;
  }
};

}  // namespace qmtest
