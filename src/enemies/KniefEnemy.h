// The knife bandit: runs to a knife point of its own, stabs the player on arrival and then
// every 3 s, and may taunt once per life. Its clips switch the knife models it holds.
#pragma once

#include <string>
#include <vector>

#include "enemies/EnemyBase.h"
#include "platform/world/CueReceiver.h"

class PointManager;

class KniefEnemy : public EnemyBase, public qm::CueReceiver {
 public:
  std::vector<qm::Handle<qm::Entity>> KniefPointArray;
  std::string WeaponType = "匕首";
  float time5 = 0;  // stab timer
  float time6 = 3;  // stab interval
  float Attack = 3;
  float Speed = 10;
  int index = -1;   // claimed knife point
  bool isHaveTiaoXin = false;  // the taunt of this life was used

  KniefEnemy();
  void Hit(float attack, int type, bool isHead) override;

  /* CLIP CUES */
  void ShowBiShou();
  void ShowZhongJiBiShou();
  void ShowXiuXianBiShou();

 protected:
  void StartUp() override;
  void MoveUpdate() override;
  void AttackUpdate() override;
  void DieUpdate() override;

 private:
  [[nodiscard]] PointManager* ClaimedPoint() const;
  void Knives(bool held, bool strike, bool idle);
  qm::Routine Run();
};
