/*
 * Turns one table row into a campaign level record by asking the importer for one column after
 * another; whether the numbers agree with each other is left to GameLevelPool::Validate.
 */
#include "framework/GameLevelData.h"

#include "framework/RecordImport.h"

GameLevelData::GameLevelData(const TableRow& data) {
  RecordImport in(data, "成就", "level");
  game_level = in.Count("level");
  KniefEnemy = in.Count("KniefEnemy");
  HandGunEnemy = in.Count("HandGunEnemy");
  ShouLeiEnemy = in.Count("ShouLeiEnemy");
  AKEnemy = in.Count("AKEnemy");
  SniperEnemy = in.Count("SniperEnemy");
  RPGEnemy = in.Count("RPGEnemy");
  TotalCount = in.Count("TotalCount");
  Wave = in.Count("Wave");
  StartPoint = in.Count("StartPoint");
  EnemyBlood = in.Count("EnemyBlood");
  ShotHeadCount = in.Count("ShotHeadCount");
  LianShaCount = in.Count("LianShaCount");
}
