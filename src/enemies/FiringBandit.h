// What the rifle, pistol and scene bandits share: the weapon shown, the muzzle, the claim
// of a cover point, the wait, taunt and stance at the point, the attack phases and the
// shots at the camera of which every third hurts. Each kind gives its constants.
#pragma once

#include <string>
#include <vector>

#include "enemies/EnemyBase.h"

class PointManager;
namespace qm {
class MotionPlayer;
}

class FiringBandit : public EnemyBase {
 public:
  // The constants that tell the kinds apart.
  struct Kind {
    const char* weaponType;   // the weapon child to show
    bool akMuzzle;            // rifle muzzle (else the pistol's)
    const char* label;        // name label
    const char* icon;         // icon sprite
    float waitTime;           // at the point, before each attack phase
    float attackTime;         // length of an attack phase
    float shotInterval;
    float attack;             // hit points a hurting bullet takes
    float bulletFlight;       // seconds
    const char* soundKind;    // PlaySound text
    bool readyFireWhileWaiting;
    int rankTaskId;
  };

  std::vector<qm::Handle<qm::Entity>> EnemyPointArray;
  qm::Handle<qm::Entity> Bullet;
  std::string WeaponType;
  bool IsStopFire = false;
  float time1 = 0, time2 = 0, time3 = 0, time4 = 0, time5 = 0, time6 = 0;
  float Speed = 10;
  float Attack = 0;
  int index = -1;
  int InjuryProbability = 3;
  int FireBulletCount = 0;
  int LeftPos = 3, CenterPos = 3, RightPos = 3;  // crouch rolls: 3 not rolled, 0 crouch, 1 stand
  bool IsSquat = false;
  bool IsTiaoXin = true;
  bool IsHaveTiaoXin = false;
  qm::Handle<qm::Transform> FirePoint, FireEffectParent;
  qm::Handle<qm::Entity> FireEffect;

  void Hit(float attack, int type, bool isHead) override;

 protected:
  explicit FiringBandit(const Kind& k) : kind_(k) {}
  void StartUp() override;
  void MoveUpdate() override;
  void AttackUpdate() override;
  void DieUpdate() override;

  // Weapon children, muzzle, label and icon (every kind's first steps).
  void Dress();
  // The muzzle-flash copy under the flash parent, made once per body.
  void MakeFireEffect();
  void Fire();
  [[nodiscard]] static qm::Vec3 GetRandomPos();
  // Arrival at the claimed point, by kind.
  [[nodiscard]] virtual bool Arrived();
  // At death, after the bookkeeping: agent off, point freed, refill armed.
  virtual void OnKilled();
  [[nodiscard]] PointManager* ClaimedPoint() const;
  [[nodiscard]] float SideX() const;
  int& RollOfSide();
  void ShotTimer();
  // The arrival's choice of bools: back from an attack phase, the first taunt, its end, or
  // the wait (with the ready pose when `readyFire`).
  void ArrivalFlags(qm::MotionPlayer& anim, bool readyFire);
  // At the point: face its way; after the wait the attack phase begins.
  void WaitAtPoint(const PointManager& marker);
  // The attack of a bandit that stands where it is and never ends its phase (scene
  // bandits, the tutorial's rifle bandits): 1 hit point per hurting bullet.
  void StandAndFire();

  // The claim routine over the cover points.
  qm::Routine Run();

  const Kind& kind_;
};
