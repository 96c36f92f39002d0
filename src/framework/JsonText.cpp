#include "framework/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qm {

std::string FormatJsonNumber(double v) {
  if (std::isnan(v)) return "\"NaN\"";
  if (std::isinf(v)) return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";

  // Shortest digits as d.ddde±x.
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
  std::string_view s(buf, static_cast<size_t>(end - buf));
  std::string out;
  if (s.front() == '-') {
    out += '-';
    s.remove_prefix(1);
  }
  const size_t e = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e))
    if (c != '.') digits += c;
  const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  const int scale = exponent + 1;  // digits before the decimal point
  const int n = static_cast<int>(digits.size());

  if (scale > 15 || scale < -3) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int ax = exponent < 0 ? -exponent : exponent;
    if (ax < 10) out += '0';
    out += std::to_string(ax);
    return out;
  }
  if (scale <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-scale), '0');
    out += digits;
  } else if (scale >= n) {
    out += digits;
    out.append(static_cast<size_t>(scale - n), '0');
    out += ".0";
  } else {
    out.append(digits, 0, static_cast<size_t>(scale));
    out += '.';
    out.append(digits, static_cast<size_t>(scale));
  }
  return out;
}

void AppendJsonText(const nlohmann::ordered_json& j, std::string& out) {
  using nlohmann::ordered_json;
  switch (j.type()) {
    case ordered_json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        out += ordered_json(it.key()).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        out += ':';
        AppendJsonText(it.value(), out);
      }
      out += '}';
      break;
    }
    case ordered_json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& v : j) {
        if (!first) out += ',';
        first = false;
        AppendJsonText(v, out);
      }
      out += ']';
      break;
    }
    case ordered_json::value_t::number_float:
      out += FormatJsonNumber(j.get<double>());
      break;
    case ordered_json::value_t::string:
    case ordered_json::value_t::boolean:
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned:
    case ordered_json::value_t::null:
      out += j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
      break;
    default:
      out += "null";
      break;
  }
}

std::string WriteJsonText(const nlohmann::ordered_json& j) {
  std::string out;
  out.reserve(4096);
  AppendJsonText(j, out);
  return out;
}

}  // namespace qm
