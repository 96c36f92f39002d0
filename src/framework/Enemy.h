// A table type that nothing loads.
#pragma once

#include <vector>

#include "framework/GunData.h"
#include "framework/WaveData.h"
#include "framework/ZombieData.h"

class Enemy {
 public:
  std::vector<ZombieData> zombieDatas;
  std::vector<WaveData> waveDatas;
  std::vector<GunData> gunDatas;
};
