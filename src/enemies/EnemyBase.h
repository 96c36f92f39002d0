// The base of every bandit kind: hit points and state, the per-frame state dispatch, damage
// through the virtual Hit, the kill bookkeeping, and the death pose, sink and return to the
// pool that every kind uses. Its floating hit-point bar and its side beyond the view are
// concerns of their own.
#pragma once

#include <string>
#include <vector>

#include "battle/BanditTarget.h"
#include "enemies/BanditHpBar.h"
#include "enemies/OffViewArrows.h"
#include "platform/core/Sound.h"
#include "platform/core/Entity.h"
#include "platform/core/Script.h"

class EnemyObj;
namespace qm {
class MotionPlayer;
class NavAgent;
}  // namespace qm

class EnemyBase : public BanditTarget, public BanditHpBar, public OffViewArrows {
 public:
  enum class EnemyState { Null = 0, Wait = 1, Move = 2, Leave = 3, Die = 4, Attack = 5 };
  enum class DieType { HeadDie = 0, IdelDie = 1, BoomDie = 2 };

  EnemyState state = EnemyState::Null;
  DieType DieState = DieType::IdelDie;
  qm::Handle<qm::MotionPlayer> EnemyAnimator;
  qm::Handle<qm::NavAgent> Agent;
  qm::Handle<qm::Entity> Player;
  qm::Handle<qm::Entity> FirePointParent;
  qm::Handle<qm::Transform> TargetPoint;  // the main camera
  float hp = 100, maxhp = 100;
  qm::Handle<qm::SoundPlayer> EnemyAudioSouce, PlayerAudioSouce;
  qm::SoundClip Die1, Die2, Die3, AKSound, HandGunSound, KniefSound;
  bool isOnce2 = true;

  // The bandits of the loaded scenes that are switched on, in the order they were made:
  // the one order every search of the battle walks.
  [[nodiscard]] static std::vector<EnemyBase*> InScene();

  EnemyBase();
  ~EnemyBase() override;

  /* DAMAGE */
  // Damage from outside; type 0 is a headshot. The base body is the kill bookkeeping.
  void Hit(float attack, int type, bool isHead) override;
  // Puts every collider of the bandit's body on `isShow` (11 alive, 0 dead).
  void SetCollider(int isShow);
  void SetDieState(int i);
  void PlaySound(const std::string& type);
  [[nodiscard]] float GetEnemyHp() const;
  void PlayHitAnimator(float index);

  void OnCreate() override;
  void Start() override { StartUp(); }
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void StartUp() { BaseStartUp(); }
  virtual void WaitUpdate() {}
  virtual void MoveUpdate() {}
  virtual void DieUpdate() {}
  virtual void LeaveUpdate() {}
  virtual void AttackUpdate() {}

  void BaseStartUp();
  // Start-up steps every kind shares: the animator, the bar, the hit points and the
  // distance to the camera; the bullets' parent and target.
  void TakeBarAndHitPoints();
  void TakeTargets();
  void TakeSounds();
  // The hit sequence every kind runs; returns true on the hit that killed.
  bool HitSequence(float attack, int type, bool showNumber);
  // Death pose by DieState (`randomIdle` picks among four idle poses) and the death
  // routine: rank task, wait `delay`, sink, back to the pool.
  void DiePose(bool randomIdle, int rankTaskId, float delay);
  [[nodiscard]] EnemyObj* Refs() const;
  // One try of the claim of a point: the point after `index` (wrapping) is taken when its
  // marker is free, and the bandit runs there at `speed` (state Move). False when it was
  // not free, or there are no points.
  bool ClaimNext(const std::vector<qm::Handle<qm::Entity>>& points, int& index, float speed);
  // The approach speeds: 6 between 4 and 8 units from `target`, 3 nearer.
  void SlowOnApproach(qm::Vec3 target);
  // Shows the weapon child named `weapon` of the host (the body "SKIN" stays last and
  // shown), and the label and icon above the head.
  void ShowWeapon(const std::string& weapon, const char* label, const char* icon);
  [[nodiscard]] qm::Transform* Host() const { return transform()->parent(); }
  bool isOnce = false;  // the death pose was set

 private:
  qm::Routine DieRoutine(int rankTaskId, float delay);
};
