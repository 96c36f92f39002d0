// Rich-text markup of interface texts: <color=#rrggbb>, <color=#rrggbbaa>, <color=name>,
// <b>, <i> and <size=n>, each closed by its </...> tag. A tag that is not one of these, or
// a closing tag without its opening one, stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace qm {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  int size = 0;         // canvas units; 0: the text's own size
  bool hasColor = false;
  Color color;          // when `hasColor`
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8
  TextStyle style;
};

// Runs of equally styled text. Without `rich` the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, bool rich, TextStyle base = {});

// "#rrggbb", "#rrggbbaa" or a colour name (red, green, blue, white, black, yellow, ...).
bool ParseColor(std::string_view s, Color& out);

}  // namespace qm
