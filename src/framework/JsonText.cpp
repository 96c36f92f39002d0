/*
 * Turns a JSON tree into compact text by appending to one output string. AppendJsonText walks the
 * tree recursively and passes strings to AppendJsonString, floating-point values to
 * FormatJsonNumber and integers to AppendInteger. Strings are checked byte by byte, so malformed
 * UTF-8 cannot stop the writing.
 */
#include "framework/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>


// Takes the shortest digits and the exponent from to_chars, then places the decimal point itself.
// 20000 arrives as 2e+04: digits "2", scale 5, so four zeros and ".0" follow, giving "20000.0".
std::string FormatJsonNumber(double v) {
  if (std::isnan(v)) return "\"NaN\"";
  if (std::isinf(v)) return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";

  // Shortest digits as d.ddde±x.
  char buf[64];
  // Without a precision argument to_chars gives the fewest digits that read back to the same
  // double. It writes no terminator, so the length comes from the returned pointer.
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
  // The copy into a std::string gives atoi the terminator that a string_view lacks; atoi accepts
  // the leading '+' or '-'.
  const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  const int scale = exponent + 1;  // digits before the decimal point
  const int n = static_cast<int>(digits.size());

  // Scale 16 is 1e15, the first value written as "1E+15"; scale -4 is 0.00001, written "1E-05".
  // 0.0001 has scale -3 and stays plain.
  if (scale > 15 || scale < -3) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int ax = exponent < 0 ? -exponent : exponent;
    // Pads the exponent to at least two digits.
    if (ax < 10) out += '0';
    out += std::to_string(ax);
    return out;
  }
  // No digit stands before the point: 0.7 has scale 0 and gives "0.7", 0.05 has scale -1 and gives
  // "0.05".
  if (scale <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-scale), '0');
    out += digits;
  } else if (scale >= n) {
    out += digits;
    out.append(static_cast<size_t>(scale - n), '0');
    out += ".0";
  } else {
    // The point falls inside the digits: 123.45 has digits "12345" and scale 3.
    out.append(digits, 0, static_cast<size_t>(scale));
    out += '.';
    out.append(digits, static_cast<size_t>(scale));
  }
  return out;
}

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t Utf8Length(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  // The lead byte's high bits give the length; a continuation byte in this place gives 0.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  // Must precede the reads of b(i + k) below, which would otherwise run past the end of a
  // truncated sequence.
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  if (n == 2 && c < 0xC2) return 0;                                   // overlong
  if (n == 3 && c == 0xE0 && b(i + 1) < 0xA0) return 0;               // overlong
  if (n == 3 && c == 0xED && b(i + 1) >= 0xA0) return 0;              // surrogate
  // Rejects four-byte forms that are overlong or lie above U+10FFFF.
  if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || c > 0xF4 || (c == 0xF4 && b(i + 1) >= 0x90))) return 0;
  return n;
}

// A JSON string: quotes, backslashes and control characters escaped (as does the
// serializer the format follows, also U+0085, U+2028 and U+2029); bytes that are not
// UTF-8 become U+FFFD.
void AppendJsonString(std::string_view s, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Fast path for plain ASCII; 0x7F also passes through unescaped.
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
      }
      ++i;
      continue;
    }
    const size_t n = Utf8Length(s, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      // Skips one byte only, so that a valid character right after a broken one survives. E2 80
      // followed by 'A' yields two replacement characters and then 'A'.
      ++i;
      continue;
    }
    const std::string_view seq = s.substr(i, n);
    if (seq == "\xC2\x85") out += "\\u0085";
    else if (seq == "\xE2\x80\xA8") out += "\\u2028";
    else if (seq == "\xE2\x80\xA9") out += "\\u2029";
    else out.append(seq);
    i += n;
  }
  out += '"';
}

template <class I>
void AppendInteger(I v, std::string& out) {
  // The longest 64-bit values, signed or unsigned, take 20 characters, so 24 are enough.
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

void AppendJsonText(const nlohmann::ordered_json& j, std::string& out) {
  using nlohmann::ordered_json;
  switch (j.type()) {
    case ordered_json::value_t::object: {
      out += '{';
      bool first = true;
      // The iterator is used because it gives the key as well; ordered_json yields members in
      // insertion order.
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(it.key(), out);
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
    case ordered_json::value_t::number_integer:
      AppendInteger(j.get<int64_t>(), out);
      break;
    // Kept apart from the signed case: values above the int64_t maximum would turn negative there.
    case ordered_json::value_t::number_unsigned:
      AppendInteger(j.get<uint64_t>(), out);
      break;
    case ordered_json::value_t::string:
      AppendJsonString(j.get_ref<const std::string&>(), out);
      break;
    case ordered_json::value_t::boolean:
      out += j.get<bool>() ? "true" : "false";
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
