// The player's experience and level: merges add experience; a full bar raises the level
// (up to 40) and opens the player-level popup once no other popup is up.
#pragma once

#include "merge/MergePart.h"

class PlayerExperience : public MergePart {
 public:
  int NowMaxExp = 0;  // experience needed for the next player level

  void AddExp(int exp);
  // The experience the current level needs, and the bar redrawn (FreshExp).
  void GetMaxExp();

 private:
  qm::Routine waitShowPlayerLevelPanel();
};
