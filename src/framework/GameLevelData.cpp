#include "framework/GameLevelData.h"

#include "framework/RecordImport.h"

GameLevelData::GameLevelData(const TableRow& data) {
  RecordImport in(data, "成就", "level");
  game_level = in.Int("level");
  KniefEnemy = in.Int("KniefEnemy");
  HandGunEnemy = in.Int("HandGunEnemy");
  ShouLeiEnemy = in.Int("ShouLeiEnemy");
  AKEnemy = in.Int("AKEnemy");
  SniperEnemy = in.Int("SniperEnemy");
  RPGEnemy = in.Int("RPGEnemy");
  TotalCount = in.Int("TotalCount");
  Wave = in.Int("Wave");
  StartPoint = in.Int("StartPoint");
  EnemyBlood = in.Int("EnemyBlood");
  ShotHeadCount = in.Int("ShotHeadCount");
  LianShaCount = in.Int("LianShaCount");
}
