/*
 * Builds the list of campaign levels from an imported table and checks its shape, so that a level
 * number can serve directly as an index into gameLevelDatas.
 */
#include "framework/GameLevelPool.h"

#include <string>
#include <utility>

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

GameLevelPool::GameLevelPool(const TableRows& allData) : gameLevelDatas(RecordImport::Rows<GameLevelData>(allData)) {}

std::optional<GameLevelPool> GameLevelPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<GameLevelPool>(resourcePath);
}

void GameLevelPool::Validate() const {
  // Levels run from 0 to 300, so 301 rows are needed. This comes first because the loop indexes up
  // to MaxLevel without a bounds test.
  TableCheck::RowCount(static_cast<int>(gameLevelDatas.size()), MaxLevel + 1);
  for (int i = 0; i <= MaxLevel; ++i) {
    const GameLevelData& l = gameLevelDatas[static_cast<size_t>(i)];
    TableCheck::Key(i, "level", l.game_level, i);
    int kinds = 0;
    for (auto [count, column] : {std::pair{l.KniefEnemy, "KniefEnemy"},
                                 {l.HandGunEnemy, "HandGunEnemy"},
                                 {l.ShouLeiEnemy, "ShouLeiEnemy"},
                                 {l.AKEnemy, "AKEnemy"},
                                 {l.SniperEnemy, "SniperEnemy"},
                                 {l.RPGEnemy, "RPGEnemy"}}) {
      // Checked before the sum, since counts of 5 and -2 would otherwise add up to a plausible 3.
      TableCheck::Require(count >= 0, i, column, "must not be negative");
      kinds += count;
    }
    // The director spawns TotalCount entries of the list of kinds.
    TableCheck::Require(kinds == l.TotalCount, i, "TotalCount",
                        "is " + std::to_string(l.TotalCount) + ", the kinds add up to " + std::to_string(kinds));
    // A level without bandits may go without spawn points.
    TableCheck::Require(l.TotalCount == 0 || l.StartPoint >= 1, i, "StartPoint", "must be at least 1");
  }
}
