// One day tile of the seven-day sign-in.
#pragma once

#include "framework/TableRow.h"

namespace CompoundInterface {

class SignInData {
 public:
  int checkdays = 0;
  int rewarddiamond = 0;

  SignInData() = default;
  // Import of one row (column name to cell text).
  explicit SignInData(const TableRow& data);
};

}  // namespace CompoundInterface
