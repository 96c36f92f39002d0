// The gun table: one row per gun level, index = gun id (level − 1).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Bow.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class BowsPool {
 public:
  static constexpr int GunCount = 50;

  std::vector<Bow> allBows;

  BowsPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit BowsPool(const TableRows& allData);

  // The row of gun `id`, or null when the table has no such row.
  [[nodiscard]] const Bow* Row(int id) const;

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<BowsPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
