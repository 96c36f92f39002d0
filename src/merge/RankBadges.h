// The commander task's phase and the rank badge, worked out from the record and the task
// and rank tables; the HUD draws them through the two hooks it sets.
#pragma once

#include <functional>

#include "merge/MergePart.h"

namespace CompoundInterface { class RankTaskData; }

class RankBadges : public MergePart {
 public:
  // Draws the task button by phase; draws the rank badge (index 0: none) and its red dot.
  std::function<void(int phase)> showRankTask;
  std::function<void(int index, bool dot)> showRank;

  // The commander task's phase (0 none, 1 offer, 2 reward waits, 3 running) to the game
  // manager and the HUD.
  void CheckRankTask();
  // The rank badge of the highest rank reached and the red dot of an unclaimed rank.
  void CheckRank();
  // The task row of `id` (1 to 8), or null.
  [[nodiscard]] const CompoundInterface::RankTaskData* RankTaskRow(int id) const;
};
