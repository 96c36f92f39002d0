// A bandit carried by the troop aircraft: armed at the first deployment, sent to a drop
// point from which it fires at the camera every 1.5 s; removed a second after its death,
// which tells the aircraft.
#pragma once

#include "enemies/FiringBandit.h"

class PlaneEnemy : public FiringBandit {
 public:
  static const Kind kKind;
  bool isCanFire = false;  // at its drop point
  qm::Handle<qm::Entity> targetPos;

  PlaneEnemy() : FiringBandit(kKind) {}
  // Sends the bandit to its drop point (0.2 s, then a 0.5 s move).
  void MoveStart(const qm::Handle<qm::Entity>& point);
  // True once the aircraft has sent it (it is sent once).
  [[nodiscard]] bool sent() const { return sent_; }

  void Hit(float attack, int type, bool isHead) override;
  void Update() override;

 protected:
  void StartUp() override;
  void DieUpdate() override;

 private:
  qm::Routine GoToPoint(qm::Handle<qm::Entity> point);
  qm::Routine Remove();
  void Shot();
  bool sent_ = false;
  qm::Handle<qm::Entity> dropPoint_;  // where it was sent
};
