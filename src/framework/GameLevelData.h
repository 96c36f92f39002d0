// One campaign level of the battle.
#pragma once

#include "framework/TableRow.h"

class GameLevelData {
 public:
  int game_level = 0;    // campaign level
  int KniefEnemy = 0;    // knife bandits
  int HandGunEnemy = 0;  // pistol bandits
  int ShouLeiEnemy = 0;  // grenade bandits
  int AKEnemy = 0;       // rifle bandits
  int SniperEnemy = 0;
  int RPGEnemy = 0;
  int TotalCount = 0;  // bandits the director spawns
  int Wave = 0;
  int StartPoint = 0;     // spawn points used in turn
  int EnemyBlood = 0;     // informational
  int ShotHeadCount = 0;  // headshots for a star
  int LianShaCount = 0;   // kill streak for a star

  GameLevelData() = default;
  // Import of one row (column name to cell text).
  explicit GameLevelData(const TableRow& data);
};
