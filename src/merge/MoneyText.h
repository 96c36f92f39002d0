// Coin amounts as the board shows them: two decimals and a suffix by powers of 1000
// ("1.50K", "2.50B"), and such texts back to numbers. "." is the decimal mark whatever
// the machine's locale.
#pragma once

#include <string>
#include <string_view>

struct MoneyText {
  // The amount scaled by the first band it is below, rounded half away from zero on its
  // decimal digits to two decimals, then the band's suffix.
  static std::string Format(double amount);
  // The number of a money text; 0 for a text that is no number.
  static double Parse(std::string_view text);
  // `value` with exactly two decimals, rounded half away from zero on the shortest
  // decimal text that reads back as `value` (1.005 gives "1.01").
  static std::string FixedTwo(double value);
};
