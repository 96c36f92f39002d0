// The weapon controller's kill streak and star goals: the streak clock that counts kills
// closer together than the allowed gap, the streak goal and the headshot goal of the level.
#pragma once

#include "framework/GameLevelData.h"

class KillStreak {
 public:
  bool LianShaStart = false;
  bool EnemyDie = false;
  int EnemyDieCount = 0;  // kills reported since the streak clock last looked
  float LianShaTime = 0, LastLianShaTime = 0;
  float LianShaIntervalTime = 3, LianShaDecreaseTime = 0.3f;
  int LianShaCount = 0, TargetLianShaCount = 0, TargetShotHeadCount = 0, BaoTouCount = 0;
  GameLevelData LevelData;

  // A bandit reports a kill (the streak counts every one, even two in one frame).
  void ReportKill();
  void AddBaoTouCount();
  void ShowLianSha();

 protected:
  // The level row of `nowLevel` and its two goals.
  void ReadLevel(int nowLevel);
  // Once a frame: ends a streak whose gap grew too long, else counts the kills reported.
  void StreakClock();
};
