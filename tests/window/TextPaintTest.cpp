// Texts painted with the system fonts: Chinese and English, colours, alignment, wrapping
// and best fit. Skipped where the fonts are not installed.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/TextRenderer.h"

namespace {

// Each test gets its own SDL_ttf session and font library, so no font or cached state passes from
// one test to the next.
class TextPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    fonts = std::make_unique<qm::FontLibrary>();
    // A skip here ends SetUp and keeps the test body from running. TearDown still follows, so
    // TTF_Init is matched by TTF_Quit either way.
    if (!fonts->available()) GTEST_SKIP() << "no fonts installed";
  }
  void TearDown() override {
    // The library goes first, so that its destructor runs while SDL_ttf is still up.
    fonts.reset();
    TTF_Quit();
  }
  // Parses the markup into runs, then gives every run the same size, which overrides a size set by
  // the markup. Alignment and maxWidth keep their defaults until a test sets them.
  qm::TextPicture Picture(const std::string& markup, int px) {
    qm::TextPicture pic;
    pic.runs = qm::ParseRichText(markup, true);
    for (qm::TextRun& r : pic.runs) r.style.size = px;
    return pic;
  }
  std::unique_ptr<qm::FontLibrary> fonts;
};

// Left-most column holding a pixel whose colour is mostly `channel` (16: red, 0: blue).
int FirstColumnOf(const qm::Painter& p, int shift) {
  // Columns are the outer loop, so the first hit is the left-most one whatever its row. Without a
  // hit the result is -1.
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < p.height(); ++y) {
      uint32_t px = p.At(x, y);
      // Pixels are ARGB. The channel at `shift` must be strong and the opposite one weak: for 16
      // that is red above 200 and blue below 60. White letters and faint edge pixels fail the
      // test.
      if ((px >> 24) > 200 && ((px >> shift) & 0xFF) > 200 && ((px >> (shift == 16 ? 0 : 16)) & 0xFF) < 60) return x;
    }
  return -1;
}

TEST_F(TextPaintTest, TheFontsCoverChineseAndLatinLetters) {
  for (bool bold : {false, true}) {
    TTF_Font* f = fonts->Get(bold, false, 32);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'金'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'币'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'A'));
  }
}

TEST_F(TextPaintTest, ColourTagsPaintTheirOwnColours) {
  qm::Painter p = qm::PaintText(*fonts, Picture("<color=#ff0000>红色</color><color=#0000ff>蓝色</color>", 40));
  int red = FirstColumnOf(p, 16), blue = FirstColumnOf(p, 0);
  // Both colours must be found first: a missing red would give -1, which is less than any blue
  // column and would pass the comparison below.
  ASSERT_GE(red, 0);
  ASSERT_GE(blue, 0);
  EXPECT_LT(red, blue);
}

TEST_F(TextPaintTest, LinesAreAlignedInsideTheBlock) {
  auto firstInkInLastRow = [](const qm::Painter& p, const qm::TextBlock& b) {
    // The rows of the last line, cut at the picture's height so that no pixel below it is read.
    int y0 = static_cast<int>(b.lines.back().top), y1 = std::min(p.height(), static_cast<int>(b.lines.back().top + b.lines.back().height));
    int best = p.width();
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < p.width(); ++x)
        if ((p.At(x, y) >> 24) > 128) best = std::min(best, x);
    return best;
  };
  // The long first line sets the block's width, which leaves the short "x" room to move when the
  // alignment changes.
  qm::TextPicture pic = Picture("a much longer first line\nx", 30);
  qm::TextBlock left, right;
  pic.alignX = 0;
  qm::Painter l = qm::PaintText(*fonts, pic, &left);
  pic.alignX = 1;
  qm::Painter r = qm::PaintText(*fonts, pic, &right);
  EXPECT_LT(firstInkInLastRow(l, left), 10);
  EXPECT_GT(firstInkInLastRow(r, right), r.width() * 3 / 4);
}

TEST_F(TextPaintTest, WrappingKeepsTheBlockInsideTheWidth) {
  qm::TextPicture pic = Picture("Merge two guns of the same level to get a better gun. 合成两把相同等级的枪。", 30);
  qm::TextBlock one;
  // Painted before maxWidth is set, to show that the same text is one line when nothing limits it.
  qm::PaintText(*fonts, pic, &one);
  pic.maxWidth = 300;
  qm::TextBlock wrapped;
  qm::Painter p = qm::PaintText(*fonts, pic, &wrapped);
  EXPECT_EQ(one.lines.size(), 1u);
  EXPECT_GT(wrapped.lines.size(), 2u);
  EXPECT_LE(p.width(), 300);
}

TEST_F(TextPaintTest, BestFitShrinksTheTextIntoItsBox) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(r, nullptr);
  {
    qm::TextLook text;
    text.text = "Best fit shrinks this long sentence";
    text.fontSize = 50;
    text.wrap = false;
    // The renderer's textures belong to `r`, so this scope ends the TextRenderer before
    // SDL_DestroyRenderer.
    qm::TextRenderer texts(r, *fonts);
    const qm::TextRenderer::Block* big = texts.Get(text, qm::Color::white(), {400, 60}, 1, 0);
    ASSERT_NE(big, nullptr);
    EXPECT_GT(big->width, 400);
    text.shrinkToFit = true;
    const qm::TextRenderer::Block* fit = texts.Get(text, qm::Color::white(), {400, 60}, 1, 0);
    ASSERT_NE(fit, nullptr);
    EXPECT_LE(fit->width, 400);
    EXPECT_GT(fit->width, 300);  // the largest size that fits, not the smallest
    // The same text with and without shrinkToFit takes two entries, so the fitted block doesn't
    // replace the big one.
    EXPECT_EQ(texts.cachedCount(), 2u);
    texts.EndFrame(1000);
    EXPECT_EQ(texts.cachedCount(), 0u);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

// Where the letters of a text lie in its rectangle: by its alignment, inside the rectangle,
// as tall as the letters and not the line.
TEST_F(TextPaintTest, TheInkOfATextLiesWhereItsAlignmentPutsIt) {
  // The box spans x 100..700 and y 200..300, with its centre at (400, 250). Centred ink may
  // therefore reach 40 to either side of x 400.
  const qm::Rect box(100, 200, 600, 100);
  qm::TextLook text;
  text.text = "Hi";
  text.fontSize = 40;
  text.wrap = false;
  struct Case {
    qm::Align anchor;
    float left, right;  // bounds for the ink's left and right edges
  } cases[] = {{qm::Align::Left, 100, 160},
               {qm::Align::Center, 360, 440},
               {qm::Align::Right, 640, 700}};
  for (const Case& c : cases) {
    text.alignment = c.anchor;
    std::optional<qm::Rect> ink = qm::TextInk(*fonts, text, box);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->xMin(), c.left);
    EXPECT_LE(ink->xMax(), c.right);
    EXPECT_NEAR(ink->center().y, box.center().y, 8);
    EXPECT_GT(ink->height, 20);
    EXPECT_LT(ink->height, 40);  // capitals, not the line with its gaps
  }
  // Spaces have no ink, so the answer is an empty optional and not a rectangle without size.
  text.text = "   ";
  EXPECT_FALSE(qm::TextInk(*fonts, text, box).has_value());
}

}  // namespace
#endif
