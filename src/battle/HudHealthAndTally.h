// The battle HUD's read-outs: the player's hit points, the magazine and the kill tally.
#pragma once

#include <functional>

#include "platform/core/Entity.h"
#include "platform/ui/UI.h"

namespace qm {
class Script;
}

class HudHealthAndTally {
 public:
  qm::Handle<qm::Image> PlayerBlood;
  qm::Handle<qm::Text> PlayerBloodText;
  qm::Handle<qm::Text> CurrentBulletCount;
  qm::Handle<qm::Text> AllBulletCount;
  qm::Handle<qm::Text> nowNumberText;
  qm::Handle<qm::Text> totalNumberText;
  int fontSize = 80;  // of the kill count inside the tally
  // The kill tally shown each frame; the enemy director supplies it while it exists.
  struct KillTally {
    int dead = 0;
    int total = 0;
  };
  static inline std::function<KillTally()> readKillTally;

  void FreshPlayerHP();
  // The kill-tally pop: the count's size falls from 80 to 50 over 1 s.
  void UpdateTextNum();
  void SetCurrentBulletCount(int i);
  void SetAllBulletCount(int i);

 protected:
  // `host` carries the tally's tween.
  void Link(qm::Script& host) { host_ = &host; }
  void FindTallyTexts();
  // Once a frame: the kills of the tally (all of them once the battle is won).
  void ShowTally();

 private:
  qm::Script* host_ = nullptr;
};
