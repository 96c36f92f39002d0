// The seven sign-in days.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/SignInData.h"
#include "framework/TableRow.h"

namespace CompoundInterface {

class SignInPool {
 public:
  static constexpr int DayCount = 7;

  std::vector<SignInData> signInDatas;

  SignInPool() = default;
  // Import of a table: row number 0, 1, ... to row.
  explicit SignInPool(const TableRows& allData);

  // The table asset at `resourcePath`; see TableLoader.
  static std::optional<SignInPool> Load(const std::string& resourcePath);
  // Throws TableError when the rows do not have the shape the game relies on.
  void Validate() const;
};

}  // namespace CompoundInterface
