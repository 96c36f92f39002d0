// Numbers in table cells and money texts. The decimal mark is always "."; the machine's
// locale plays no part. Surrounding blanks and one leading "+" or "-" are allowed; any
// other character, an empty cell, an out-of-range value or a non-finite one does not
// parse.
#pragma once

#include <optional>
#include <string_view>

class TableNumber {
 public:
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  // Whether the text is a money text: a number, optionally followed by one of the
  // suffixes K, M, B, T, P, E, Z, Y.
  static bool IsMoneyText(std::string_view text);
};
