// The troop aircraft of an aircraft level: seats 2 to 6 bandits, flies its scene's path,
// hovers over its drop position and sends its bandits to two drop points, two at first and
// one for each death after; when every carried bandit is dead it leaves and climbs away.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Script.h"

class PlaneEnemy;

class EnemyPlane : public qm::Script {
 public:
  // The aircraft of the current scene.
  static inline qm::Handle<EnemyPlane> instance;
  static EnemyPlane* GetInstance() { return instance.get(); }

  // One scene's flight legs (local angles in degrees, durations in seconds).
  struct Legs {
    qm::Vec3 turn1;
    qm::Vec3 turn2;
    float turn2Time;
    float diveTime;
    qm::Vec3 levelOff;
    float finalDelay;  // 0 at once, 2 after two seconds
    qm::Vec3 finalAngles;
    bool named;        // the scene has legs of its own
  };
  [[nodiscard]] static Legs LegsOf(const std::string& scene);

  /* SCENE */
  std::vector<qm::Handle<qm::Transform>> StartPosList;  // the seats
  qm::Handle<qm::Entity> TargetPos1, TargetPos2;         // the drop points, with markers
  qm::Handle<qm::Transform> PlaneTargetPos0, PlaneTargetPos1, PlaneTargetPos2, PlaneTargetPos3;

  /* DEPLOYMENT */
  int DieCount = 0;
  bool isCreat = false;
  int CreatCount = 2;
  int TotalCreatCount = 2;
  float radian = 0, perRadian = 0.03f, radius = 0.1f;
  qm::Vec3 oldPos;
  bool isFuDong = false;
  bool isChangeLayer = false;
  std::vector<qm::Handle<qm::Entity>> EnemyList;  // the seated bandits' hosts, by seat

  // What the aircraft needs to carry `count` bandits; empty when it has it all.
  [[nodiscard]] std::string MissingFor(int count) const;

  void CreatEnemy(int index);
  void SetCollider(int isShow);
  // A carried bandit died; `index` is the new DieCount.
  void ControlCreat(int index);

  void OnCreate() override { instance = this; }
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void TurnToPlaneTargetPos1();
  void ToMoveTargetPos1();
  void PingFei();
  void TurnToPlaneTargetPos2();
  void FinalLeg();
  void FeiZou();
  void Deploy();
  // The bandit of `seat` when it is armed, alive and not sent yet.
  [[nodiscard]] PlaneEnemy* SeatBandit(size_t seat) const;
  // The first such bandit in seat order.
  [[nodiscard]] PlaneEnemy* Unsent() const;
  bool SendTo(PlaneEnemy* b, const qm::Handle<qm::Entity>& point);
  qm::Routine DelayToPos2();
  [[nodiscard]] int Count() const;
  Legs legs_{};
};
