// The texts of every screen and popup as a player reads them: in Chinese when the device
// speaks Chinese, and never one text drawn over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenTour.h"

#ifdef QM_HAVE_WINDOW
#include <SDL_ttf.h>

#include "platform/backend/sdl/TextRenderer.h"
#endif

namespace {

using qmtest::ShownText;

// Texts that the game writes in English in both languages, with a number where they hold
// one, and the game's name; anything else with a Latin letter in a Chinese run is an
// English text left behind.
const std::regex kEnglishInBothLanguages(
    "Quellmark|WIN|TRY AGAIN|Income × 2|DAY \\d+|Headshot \\d+ enemies|Kill \\d+ enemies in a row|"
    "Insist on not dying once|Kill all enemies two minute|Complete commander task \\d+ times");
// A Latin letter left once the numbers with their units are taken out: money (20.01K,
// 2.00/s), amounts (x5, x 2), gun levels (Lv.3).
bool HasEnglish(const std::string& text) {
  static const std::regex number("(Lv\\.|x ?)?[0-9][0-9.,:]*([KMBTPEZY](?![A-Za-z]))?(/s)?");
  const std::string rest = std::regex_replace(text, number, "");
  return std::any_of(rest.begin(), rest.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The screen shows a text of the face it was opened for.
void ExpectOpened(const qmtest::ScreenTour::Screen& screen, const std::vector<ShownText>& texts) {
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.path.rfind(screen.shows, 0) == 0; }))
      << screen.name << " shows no text under " << screen.shows;
}

class ScreenTexts : public qmtest::ScreenTour {};

TEST_F(ScreenTexts, EveryScreenSpeaksChinese) {
  UseLanguage("ChineseSimplified");
  std::ostringstream english;
  for (const Screen& screen : Screens()) {
    screen.open();
    const std::vector<ShownText> texts = ShownTexts();
    ExpectOpened(screen, texts);
    for (const ShownText& t : texts) {
      if (!HasEnglish(t.text) || std::regex_match(t.text, kEnglishInBothLanguages)) continue;
      english << "\n  " << screen.name << ": \"" << t.text << "\" (" << t.path << ")";
    }
  }
  EXPECT_TRUE(english.str().empty()) << "texts in English on Chinese screens:" << english.str();
}

#ifdef QM_HAVE_WINDOW
class ScreenLayout : public qmtest::ScreenTour, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ScreenTour::SetUp();
    ASSERT_EQ(TTF_Init(), 0);
    fonts_ = std::make_unique<qm::FontLibrary>();
    if (!fonts_->available()) GTEST_SKIP() << "no fonts installed";
  }
  void TearDown() override {
    ScreenTour::TearDown();
    fonts_.reset();
    TTF_Quit();
  }
  Measure Letters() {
    return [this](const qm::DrawItem2D& item) { return qm::TextInk(*fonts_, item.text, item.rect); };
  }

 private:
  std::unique_ptr<qm::FontLibrary> fonts_;
};

TEST_P(ScreenLayout, NoTextOfAScreenLiesOverAnother) {
  UseLanguage(GetParam());
  std::ostringstream overlaps;
  for (const Screen& screen : Screens()) {
    screen.open();
    std::vector<ShownText> texts = ShownTexts(Letters());
    ExpectOpened(screen, texts);
    std::erase_if(texts, [](const ShownText& t) { return t.inWorld; });  // the bandits' bars move with them
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const qm::Rect both = Intersect(texts[i].box, texts[j].box);
        if (both.width <= 2 || both.height <= 2) continue;
        overlaps << "\n  " << screen.name << ": \"" << texts[i].text << "\" (" << texts[i].path << ") and \""
                 << texts[j].text << "\" (" << texts[j].path << ")";
      }
  }
  EXPECT_TRUE(overlaps.str().empty()) << "texts drawn over each other:" << overlaps.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayout, ::testing::Values("English", "ChineseSimplified"));
#endif

}  // namespace
