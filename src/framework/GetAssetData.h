// The battle tables, loaded when the battle scene's data object is created and reached
// through Instance. A table that is missing or damaged is written to the console and
// stays empty; the battle code checks before it reads.
#pragma once

#include <optional>

#include "framework/EnemyGradeAndHpPool.h"
#include "framework/GameLevelPool.h"
#include "framework/GunTypePool.h"
#include "framework/LevelAndEnemyGradePool.h"
#include "platform/core/Script.h"
#include "platform/core/Object.h"

class GetAssetData : public qm::Script {
 public:
  static inline qm::Handle<GetAssetData> Instance;

  std::optional<GameLevelPool> gameLevelPool;
  std::optional<GunTypePool> gunTypePool;
  std::optional<LevelAndEnemyGradePool> levelAndEnemyGradePool;
  std::optional<EnemyGradeAndHpPool> enemyGradeAndHpPool;

  void OnCreate() override;
};
