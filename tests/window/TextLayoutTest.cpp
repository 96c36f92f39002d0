// Line breaking of the window backend's texts, measured with a fixed-width stand-in font:
// every narrow character is 10 pixels wide, every Chinese character 20, lines 30 high.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include "platform/backend/sdl/TextLayout.h"

namespace {

class FixedMeasure : public qm::TextMeasure {
 public:
  float Width(const qm::TextStyle&, std::string_view text) override {
    float w = 0;
    for (size_t i = 0; i < text.size();) w += qm::NextCodePoint(text, i) >= 0x2E80 ? 20.0f : 10.0f;
    return w;
  }
  VMetrics Metrics(const qm::TextStyle&) override { return {24, 6, 30}; }
};

std::vector<std::string> Lines(const std::string& text, float maxWidth) {
  FixedMeasure m;
  qm::TextStyle st;
  st.size = 20;
  qm::TextBlock b = qm::LayoutText({{text, st}}, maxWidth, 1, m);
  std::vector<std::string> out;
  for (const qm::LaidLine& l : b.lines) {
    std::string s;
    for (const qm::LaidSegment& seg : l.segments) s += seg.text;
    out.push_back(s);
  }
  return out;
}

using V = std::vector<std::string>;

TEST(TextLayout, WrapsBetweenWordsAndDropsTheSpaceAtTheBreak) {
  EXPECT_EQ(Lines("merge two guns", 100), (V{"merge two", "guns"}));
  EXPECT_EQ(Lines("merge two guns", 0), (V{"merge two guns"}));
  // A word longer than the line is broken between its characters.
  EXPECT_EQ(Lines("abcdefghijkl", 50), (V{"abcde", "fghij", "kl"}));
}

TEST(TextLayout, ChineseBreaksAnywhereButNotBeforeClosingPunctuation) {
  EXPECT_EQ(Lines("合成两把相同的枪", 80), (V{"合成两把", "相同的枪"}));
  // "，" may not start a line: it goes down with the character before it.
  EXPECT_EQ(Lines("合成两把，相同", 80), (V{"合成两", "把，相同"}));
  EXPECT_EQ(Lines("Lv.12合成", 60), (V{"Lv.12", "合成"}));
}

TEST(TextLayout, NewlinesBreakAndKeepTheirLeadingSpaces) {
  EXPECT_EQ(Lines("a\n  b", 0), (V{"a", "  b"}));
  EXPECT_EQ(Lines("a\n\nb", 0), (V{"a", "", "b"}));
}

TEST(TextLayout, LinesStackByTheirHeightTimesTheSpacing) {
  FixedMeasure m;
  qm::TextStyle st;
  st.size = 20;
  qm::TextBlock b = qm::LayoutText({{"ab cd", st}}, 20, 1.5f, m);
  ASSERT_EQ(b.lines.size(), 2u);
  EXPECT_FLOAT_EQ(b.lines[1].top, 45);
  EXPECT_FLOAT_EQ(b.height, 90);
  EXPECT_FLOAT_EQ(b.width, 20);
  EXPECT_FLOAT_EQ(b.lines[0].ascent, 24);
}

TEST(TextLayout, StyledRunsInsideOneWordStayTogether) {
  FixedMeasure m;
  qm::TextStyle plain, bold;
  plain.size = bold.size = 20;
  bold.bold = true;
  qm::TextBlock b = qm::LayoutText({{"xx ab", plain}, {"cd", bold}}, 50, 1, m);
  ASSERT_EQ(b.lines.size(), 2u);
  ASSERT_EQ(b.lines[1].segments.size(), 2u);
  EXPECT_EQ(b.lines[1].segments[0].text, "ab");
  EXPECT_EQ(b.lines[1].segments[1].text, "cd");
  EXPECT_FLOAT_EQ(b.lines[1].segments[1].x, 20);
}

TEST(TextLayout, BrokenUtf8ReadsAsReplacementCharacters) {
  std::string s = "a\xE4\xB8";  // a truncated three-byte character
  size_t i = 0;
  EXPECT_EQ(qm::NextCodePoint(s, i), U'a');
  EXPECT_EQ(qm::NextCodePoint(s, i), 0xFFFDu);
  EXPECT_LE(i, s.size());
}

}  // namespace
#endif
