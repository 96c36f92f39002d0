// The player levels 1 to 40.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/PlayerLevelInfo.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class PlayerLevelData {
 public:
  static constexpr int LevelCount = 40;

  std::vector<PlayerLevelInfo> playerLevelDatas;

  PlayerLevelData() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit PlayerLevelData(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<PlayerLevelData> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
