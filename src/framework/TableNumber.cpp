/*
 * Parses cell text with std::from_chars after trimming it, and accepts a number only when the
 * whole remainder is consumed. One template serves the three number types, and the money check
 * strips its suffix before using the double parser.
 */
#include "framework/TableNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The text without its blanks and without a leading "+" (which from_chars does not take).
std::string_view Prepare(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Without this, "+-5" would lose its plus and parse as -5.
    if (!s.empty() && s.front() == '-') return {};
  }
  return s;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  std::string_view s = Prepare(text);
  if (s.empty()) return std::nullopt;
  T value{};
  const char* end = s.data() + s.size();
  std::from_chars_result r;
  if constexpr (std::is_integral_v<T>)
    r = std::from_chars(s.data(), end, value, 10);
  else
    r = std::from_chars(s.data(), end, value, std::chars_format::general);
  // The end check refuses trailing text: "1.5" read as an int stops at the point.
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  // from_chars accepts "inf" and "nan", so they are refused here.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> TableNumber::ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> TableNumber::ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> TableNumber::ParseDouble(std::string_view text) { return Parse<double>(text); }

bool TableNumber::IsMoneyText(std::string_view text) {
  std::string_view s = Trim(text);
  // At most one suffix goes: "1.5K" leaves 1.5, while "1KM" leaves "1K" and fails.
  if (!s.empty() && std::string_view("KMBTPEZY").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return ParseDouble(s).has_value();
}
