// The player's support drone, switched on for a boost: it patrols four points (a move every
// 5 s), picks the last live bandit within 20 units, turns to it and fires two bullets, the
// second of which deals half the attack of a gun three levels below the best owned.
#pragma once

#include <vector>

#include "platform/core/Sound.h"
#include "platform/core/Math.h"
#include "platform/world/Particles.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"

class EnemyBase;
class GunTypePool;

class UAVController : public qm::Script {
 public:
  /* SCENE */
  qm::Handle<qm::Entity> FirePointParent, FirePosLeft, FirePosRight;
  qm::Handle<qm::Particles> FireEffectLeft, FireEffectRight;
  std::vector<qm::Handle<qm::Transform>> MovePointList;  // the four patrol points

  /* TARGETING */
  std::vector<qm::Handle<EnemyBase>> EnemyPos, EnemyPosList;
  qm::Handle<EnemyBase> target;  // weak: a bandit removed meanwhile reads null
  int result = 0;
  bool isFind = false;
  float tempDistance = 20;
  float attackInterval = 0.2f;
  float attack = 0;
  float time = 0;
  bool startJiShi = false;
  qm::Handle<qm::Entity> bulletLeft, bulletRight;

  /* PATROL AND HOVER */
  int moveIndex = 0;
  float moveInterval = 5, moveJiShi = 0;
  bool isMove = false, isPlayIdel = false;
  float idelInterval = 1, idelTime = 0;
  float radian = 0, perRadian = 0.03f, radius = 0.1f;
  qm::Vec3 oldPos;
  qm::Handle<qm::SoundPlayer> audioSource;

  // Half the attack of the gun-table row `maxGunLevel` - 3, or of row 1 at 3 and below.
  [[nodiscard]] static float AttackFor(int maxGunLevel, const GunTypePool* pool);

  void Start() override;
  void Update() override;

 private:
  void IdelUpdate();
  void MoveUpdate();
  void FindUpdate();
  void Move(int from);
  void ReSetMoveValue(int at);
  void PlayIdel();
  void Attack();
  void Fly(const qm::Handle<qm::Entity>& muzzle, const qm::Handle<qm::Particles>& flash, qm::Handle<qm::Entity>& bullet,
           bool hits);
  [[nodiscard]] qm::Vec3 AimPoint(const EnemyBase& b) const;
  qm::Tween turn_;
};
