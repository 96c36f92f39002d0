// A cover point of a battle scene: where a bandit can stand, on which side of the cover,
// and whether it may crouch there. The enemy code takes and frees the point.
#pragma once

#include "platform/core/Script.h"

enum class PointType { Left = 0, Center = 1, Right = 2 };

class PointManager : public qm::Script {
 public:
  PointType CurrentType = PointType::Left;
  bool IsEmptyPoint = true;
  bool IsCanSquat = false;

  void OnCreate() override { IsEmptyPoint = true; }
};
