// Rich-text markup of the window backend's texts.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include "platform/backend/sdl/RichText.h"

namespace {

using qm::Color;
using qm::TextRun;

struct Expected {
  // The constructor is not explicit and has defaults, so a row can write {"C"} for a plain run;
  // size 0 and no colour mean that no tag set them.
  Expected(std::string t, bool b = false, int s = 0, bool hc = false, Color c = {})
      : text(std::move(t)), bold(b), size(s), hasColor(hc), color(c) {}
  std::string text;
  bool bold;
  int size;
  bool hasColor;
  Color color;
};

struct RichCase {
  const char* name;
  const char* markup;
  std::vector<Expected> runs;
};

// googletest finds this by argument-dependent lookup, so it has to stay in RichCase's namespace;
// otherwise failures show the struct's raw bytes.
void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }

class RichTextCases : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, GivesTheStyledRuns) {
  const RichCase& c = GetParam();
  std::vector<TextRun> runs = qm::ParseRichText(c.markup, true);
  // Stops on a different count, since the loop indexes both lists by i.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
    EXPECT_EQ(runs[i].style.size, c.runs[i].size);
    ASSERT_EQ(runs[i].style.hasColor, c.runs[i].hasColor);
    // The colour is compared only where a tag set it. The tolerance of 0.001 is below one byte
    // step, 1 / 255 or about 0.004, so a colour off by one step fails.
    if (c.runs[i].hasColor) {
      EXPECT_NEAR(runs[i].style.color.r, c.runs[i].color.r, 1e-3);
      EXPECT_NEAR(runs[i].style.color.g, c.runs[i].color.g, 1e-3);
      EXPECT_NEAR(runs[i].style.color.b, c.runs[i].color.b, 1e-3);
      EXPECT_NEAR(runs[i].style.color.a, c.runs[i].color.a, 1e-3);
    }
  }
}

// Expected both for #ff0000 and for the name red.
const Color kRed = Color::FromBytes(255, 0, 0);
// The 80 at the end of #00ff0080 is hexadecimal, so alpha is 128 of 255.
const Color kHalfGreen = Color::FromBytes(0, 255, 0, 128);

// Open tags stack: in ColoursStack the inner closing tag brings the outer red back for c. In
// BadColour the closing tag stays in the text along with the opening one that was not understood.
// The last argument names each test after its case, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(
        RichCase{"Plain", "金币 123", {{"金币 123"}}},
        RichCase{"Colour", "Get <color=#ff0000>500</color> coins",
             {{"Get "}, {"500", false, 0, true, kRed}, {" coins"}}},
        RichCase{"ColourWithAlpha", "<color=#00ff0080>x</color>", {{"x", false, 0, true, kHalfGreen}}},
        RichCase{"NamedColour", "<color=red>x</color>", {{"x", false, 0, true, kRed}}},
        RichCase{"Nested", "<b>A<size=60>B</size></b>C", {{"A", true}, {"B", true, 60}, {"C"}}},
        RichCase{"ColoursStack", "<color=#ff0000>a<color=#00ff0080>b</color>c</color>",
             {{"a", false, 0, true, kRed}, {"b", false, 0, true, kHalfGreen}, {"c", false, 0, true, kRed}}},
        // Not markup: kept as written.
        RichCase{"UnknownTag", "a<sprite=1>b", {{"a<sprite=1>b"}}},
        RichCase{"BadColour", "<color=#12>x</color>", {{"<color=#12>x</color>"}}},
        RichCase{"UnmatchedClose", "x</b>", {{"x</b>"}}},
        RichCase{"LoneBracket", "1 < 2 > 0", {{"1 < 2 > 0"}}}),
    [](const ::testing::TestParamInfo<RichCase>& i) { return std::string(i.param.name); });

TEST(RichText, WithoutRichTextTheTagsAreText) {
  std::vector<TextRun> runs = qm::ParseRichText("<b>x</b>", false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
  EXPECT_FALSE(runs[0].style.bold);
}

}  // namespace
#endif
