// The grenadier: takes cover points like the rifle bandit, waits 3 s, then spends 2.5 s
// throwing grenades when its throw clip says so.
#pragma once

#include "enemies/FiringBandit.h"
#include "platform/world/CueReceiver.h"

class ShouLeiEnemy : public FiringBandit, public qm::CueReceiver {
 public:
  static const Kind kKind;
  qm::Handle<qm::Entity> ShouLei;           // the grenade thrown last
  qm::Handle<qm::Transform> ShouLeiPoint;   // the throwing hand

  ShouLeiEnemy();
  // The throw clip's cue: a grenade leaves the hand at the end of the frame.
  void FireShouLei();

 protected:
  void StartUp() override;
  void MoveUpdate() override;
  void AttackUpdate() override;
  void DieUpdate() override;

 private:
  qm::Routine Throw();
};
