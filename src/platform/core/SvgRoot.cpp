/*
 * Finds the root tag by text search, cuts quoted attribute values out of it, and builds the native
 * size from two such lookups, each passed through a strict length check.
 */
#include "platform/core/SvgRoot.h"

#include <cctype>
#include <cstdlib>

namespace qm {

namespace {
std::optional<float> Length(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  const std::string unit(end);
  // strtof stops at the first character it can't use, and what remains must be nothing or px:
  // "24px" gives 24, "100%" gives none. Writing !(v > 0) rejects NaN as well.
  if (end == text.c_str() || !(unit.empty() || unit == "px") || !(v > 0)) return std::nullopt;
  return v;
}
}  // namespace

std::string SvgRootAttribute(std::string_view svg, std::string_view attribute) {
  size_t open = svg.find("<svg");
  while (open != std::string_view::npos &&
         (open + 4 >= svg.size() || !std::isspace(static_cast<unsigned char>(svg[open + 4]))))
    open = svg.find("<svg", open + 4);
  if (open == std::string_view::npos) return "";
  const std::string_view tag = svg.substr(open, svg.find('>', open) - open);
  // A match inside a longer name is skipped and the search goes on one character later, so "width"
  // passes over stroke-width.
  for (size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
    // The whole name: a space before it, '=' and a quote after it.
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + attribute.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The closing quote must be of the opening kind.
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return "";
    return std::string(tag.substr(i + 1, close - i - 1));
  }
  return "";
}

std::optional<Vec2> SvgNativeSize(std::string_view svg) {
  const auto w = Length(SvgRootAttribute(svg, "width")), h = Length(SvgRootAttribute(svg, "height"));
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}

}  // namespace qm
