// The merge HUD's commander-task and rank buttons, as the controller's checks find them.
#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Object.h"

namespace qm { class Entity; }

class CommanderBadges {
 public:
  qm::Handle<qm::Entity> btn_Task;
  qm::Handle<qm::Entity> btn_Rank;
  std::vector<qm::Sprite> RankSpriteList;  // the badge of each rank

  // The task button by phase: 0 hidden; 1 mark "1"; 2 mark "2"; 3 no mark.
  void ShowRankTask(int phase);
  // The rank button: hidden for index 0, else badge index - 1 with "redPoint" or "info".
  void ShowRank(int index, bool dot);
};
