// Checks that a loaded table has the shape its users rely on; each failure is a
// TableError naming the row and column.
#pragma once

#include <string>

class TableCheck {
 public:
  static void RowCount(int count, int expected);
  static void RowCountAtLeast(int count, int minimum);
  // A key column that must count up in row order.
  static void Key(int row, const std::string& column, long long value, long long expected);
  static void Range(int row, const std::string& column, double value, double lo, double hi);
  static void Require(bool ok, int row, const std::string& column, const std::string& problem);
};
