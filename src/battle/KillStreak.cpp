/*
 * Counts kills into streaks and raises the star flags on the GameManager. ReportKill notes the
 * kills and StreakClock counts them on its next run, so ReadLevel must have set the goals by then.
 */
#include "battle/KillStreak.h"

#include "battle/UIManager.h"
#include "framework/GameManager.h"
#include "framework/GetAssetData.h"
#include "platform/Engine.h"

void KillStreak::ReadLevel(int nowLevel) {
  // Without a matching row LevelData keeps its old values, and the goals come from those.
  if (const GetAssetData* data = GetAssetData::Instance.get(); data && data->gameLevelPool)
    for (const GameLevelData& row : data->gameLevelPool->gameLevelDatas)
      if (row.game_level == nowLevel) {
        LevelData = row;
        break;
      }
  TargetShotHeadCount = LevelData.ShotHeadCount;
  TargetLianShaCount = LevelData.LianShaCount;
}

void KillStreak::ReportKill() {
  LianShaStart = true;
  EnemyDie = true;
  ++EnemyDieCount;
}

void KillStreak::StreakClock() {
  if (!LianShaStart) return;
  LianShaTime += qm::Time::Delta();
  // The gap runs from the last counted kill: with 3 s allowed, a kill 2.5 s later extends the
  // streak.
  if (LianShaTime - LastLianShaTime > LianShaIntervalTime) {
    LianShaStart = false;
    LastLianShaTime = LianShaTime = 0;
    LianShaCount = 0;
    LianShaIntervalTime = 3;
    EnemyDieCount = 0;
    return;
  }
  if (!EnemyDie) return;
  EnemyDie = false;
  // Counted one by one so that the equality test cannot skip the goal: from 4, two kills in one
  // frame pass through 5.
  for (; EnemyDieCount > 0; --EnemyDieCount) {
    ++LianShaCount;
    if (LianShaCount == TargetLianShaCount)
      if (GameManager* gm = GameManager::Instance.get()) gm->NumberThreeStar = true;
  }
  LastLianShaTime = LianShaTime;
}

void KillStreak::AddBaoTouCount() {
  ++BaoTouCount;
  if (BaoTouCount >= TargetShotHeadCount)
    if (GameManager* gm = GameManager::Instance.get()) gm->NumberTwoStar = true;
}

void KillStreak::ShowLianSha() {
  if (UIManager* hud = UIManager::GetInstance()) hud->ShowLianSha(LianShaCount);
  // Each call tightens the gap: 3, 2.7, 2.4, 2.1, 1.8, then 2 from there on.
  LianShaIntervalTime = LianShaIntervalTime > 2 ? LianShaIntervalTime - LianShaDecreaseTime : 2;
}
