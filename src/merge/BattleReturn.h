// What the merge screen pays as it starts after a battle: whatever diamonds the record owes
// (the won level's, an endless run's) through the fly-in, and the coins of the seconds spent
// in the battle.
#pragma once

class BattleReturn {
 public:
  float TimeInLevel = 0;  // seconds of the battle just left, paid as income

  // Pays the battle's diamonds and seconds; true when diamonds fly in (the diamond read-out
  // follows them), false when the read-out is the caller's to draw now.
  [[nodiscard]] bool PayBattleReturn();
};
