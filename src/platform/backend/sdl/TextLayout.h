// Line breaking and placement of styled text runs: words wrap at spaces, Chinese and
// Japanese characters anywhere (closing punctuation stays with the character before it),
// "\n" always breaks, a word longer than a line breaks between its characters. All sizes
// are pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/RichText.h"

namespace qm {

// Font measurements, at the pixel size in `style.size`.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Width(const TextStyle& style, std::string_view text) = 0;
  struct VMetrics {
    float ascent = 0, descent = 0, lineSkip = 0;  // descent is positive
  };
  virtual VMetrics Metrics(const TextStyle& style) = 0;
};

struct LaidSegment {
  std::string text;
  TextStyle style;
  float x = 0;  // from the line's left end
  float width = 0;
};

struct LaidLine {
  std::vector<LaidSegment> segments;
  float width = 0;    // without trailing spaces
  float ascent = 0;   // baseline below the line's top
  float height = 0;   // line advance, line spacing applied
  float top = 0;      // from the block's top
};

struct TextBlock {
  std::vector<LaidLine> lines;
  float width = 0, height = 0;
};

// `maxWidth` <= 0: no wrapping. Every run's `style.size` must be its pixel size.
TextBlock LayoutText(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, TextMeasure& measure);

// Decodes one UTF-8 character at `i` and moves `i` past it (a broken byte reads as U+FFFD).
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace qm
