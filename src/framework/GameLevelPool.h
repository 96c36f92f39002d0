// The campaign levels 0 to 300 of the battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/GameLevelData.h"
#include "framework/TableRow.h"

class GameLevelPool {
 public:
  static constexpr int MaxLevel = 300;

  std::vector<GameLevelData> gameLevelDatas;

  GameLevelPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit GameLevelPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<GameLevelPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};
