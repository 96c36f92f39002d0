/*
 * Publishes the instance, then loads the battle tables one by one into separate members, so a
 * table that fails leaves the others usable.
 */
#include "framework/GetAssetData.h"

#include "framework/TableLoader.h"

void GetAssetData::OnCreate() {
  Instance = this;
  gameLevelPool = TableLoader::TryLoad<GameLevelPool>("Data/gameLevelPool");
  gunTypePool = TableLoader::TryLoad<GunTypePool>("Data/GunTypePool");
  levelAndEnemyGradePool = TableLoader::TryLoad<LevelAndEnemyGradePool>("Data/LevelAndEnemyGradePool");
  enemyGradeAndHpPool = TableLoader::TryLoad<EnemyGradeAndHpPool>("Data/EnemyGradeAndHpPool");
}
