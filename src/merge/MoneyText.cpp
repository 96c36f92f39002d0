/*
 * Converts coin amounts to short texts and back. Format picks a band by size, scales the amount
 * and leaves the rounding to FixedTwo, which works on decimal digits rather than on the binary
 * value. Parse undoes the scaling, but only to the two decimals the text kept.
 */
#include "merge/MoneyText.h"

#include <charconv>
#include <cmath>

#include "framework/TableNumber.h"

namespace {

// The first band whose limit exceeds the amount wins, so the table has to stay in ascending order.
struct Band {
  double below;
  double factor;
  const char* suffix;
};

// From 1e12 on the limits are the single-precision values nearest the powers of 1000,
// compared as doubles.
constexpr Band kBands[] = {
    {1000.0, 1.0, ""},
    {1000000.0, 0.001, "K"},
    {1e9, 1e-6, "M"},
    {static_cast<double>(1e12f), 1e-9, "B"},
    {static_cast<double>(1e15f), 1e-12, "T"},
    {static_cast<double>(1e18f), 1e-15, "P"},
    {static_cast<double>(1e21f), 1e-18, "E"},
    {static_cast<double>(1e24f), 1e-21, "Z"},
};
constexpr double kLastFactor = 1e-24;
constexpr const char* kLastSuffix = "Y";

struct Suffix {
  char letter;
  double factor;
};
constexpr Suffix kSuffixes[] = {
    {'K', 1000.0},
    {'M', 1000000.0},
    {'B', 1e9},
    {'T', static_cast<double>(1e12f)},
    {'P', static_cast<double>(1e15f)},
    {'E', static_cast<double>(1e18f)},
    {'Z', static_cast<double>(1e21f)},
    {'Y', static_cast<double>(1e24f)},
};

// Adds one unit in the last place of a string of decimal digits; true when it overflowed.
bool Increment(std::string& digits) {
  // Carries from the right: "199" becomes "200", while "999" becomes "000" and returns true,
  // leaving the caller to put the 1 in front.
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

}  // namespace

std::string MoneyText::FixedTwo(double value) {
  // Large enough for any double in fixed notation, which needs at most about 330 characters.
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string text(buf, r.ptr);
  if (!std::isfinite(value)) return text;
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.erase(0, 1);
  auto dot = text.find('.');
  std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
  // Padding to three decimals lets the rounding digit be read even from "5" or "2.5". For 9.996
  // the digits "999" overflow to "000", gain a leading 1 and give "10.00".
  frac.resize(3, '0');
  const bool roundUp = frac[2] >= '5';
  std::string digits = whole + frac.substr(0, 2);
  if (roundUp && Increment(digits)) digits.insert(digits.begin(), '1');
  whole = digits.substr(0, digits.size() - 2);
  std::string out = whole + "." + digits.substr(digits.size() - 2);
  // The sign is dropped when the result rounds to zero, so -0.001 gives "0.00".
  if (negative && digits.find_first_not_of('0') != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

std::string MoneyText::Format(double amount) {
  // The band is chosen before rounding, so 999.999 comes out as "1000.00" without a suffix.
  for (const Band& b : kBands)
    if (amount < b.below) return FixedTwo(amount * b.factor) + b.suffix;
  return FixedTwo(amount * kLastFactor) + kLastSuffix;
}

double MoneyText::Parse(std::string_view text) {
  for (const Suffix& s : kSuffixes) {
    if (text.find(s.letter) == std::string_view::npos) continue;
    // The last character is cut off as the suffix, so the letter has to end the text: "2.50K"
    // gives 2.50 times 1000, or 2500.
    auto number = TableNumber::ParseDouble(text.substr(0, text.size() - 1));
    return number ? s.factor * *number : 0.0;
  }
  auto number = TableNumber::ParseDouble(text);
  return number ? *number : 0.0;
}
