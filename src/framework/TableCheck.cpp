/*
 * Compares table values with what their users need and throws a TableError with a worded problem
 * on a mismatch. The row-count checks name no row; the others pass on the row and column they were
 * given.
 */
#include "framework/TableCheck.h"

#include <sstream>

#include "framework/TableError.h"

namespace {
std::string Num(double v) {
  std::ostringstream s;
  // The classic locale keeps the decimal mark a point, whatever the global locale is.
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}
}  // namespace

void TableCheck::RowCount(int count, int expected) {
  if (count != expected)
    throw TableError("the table has " + std::to_string(count) + " rows, its users need " + std::to_string(expected));
}

void TableCheck::RowCountAtLeast(int count, int minimum) {
  if (count < minimum)
    throw TableError("the table has " + std::to_string(count) + " rows, its users need at least " +
                     std::to_string(minimum));
}

void TableCheck::Key(int row, const std::string& column, long long value, long long expected) {
  if (value != expected)
    throw TableError(
        "is " + std::to_string(value) + ", the rows must count up and this one must be " + std::to_string(expected),
        row, column);
}

void TableCheck::Range(int row, const std::string& column, double value, double lo, double hi) {
  // Negated so that a NaN, which fails both comparisons, is refused too; lo and hi themselves
  // pass.
  if (!(value >= lo && value <= hi))
    throw TableError("is " + Num(value) + ", must lie in " + Num(lo) + " .. " + Num(hi), row, column);
}

void TableCheck::Require(bool ok, int row, const std::string& column, const std::string& problem) {
  if (!ok) throw TableError(problem, row, column);
}
