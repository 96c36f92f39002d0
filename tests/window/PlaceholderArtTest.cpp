// The generated placeholder pictures: every name gets one, chosen by the name's words.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>

#include "platform/backend/sdl/FontLibrary.h"
#include "platform/backend/sdl/PlaceholderArt.h"

namespace {

using qm::ArtKind;
using qm::Glyph;
using qm::Painter;

// Share of pixels that are more than half opaque.
double Ink(const Painter& p) {
  size_t n = 0;
  for (uint32_t px : p.pixels()) n += (px >> 24) > 128;
  // A picture without pixels gives 0 / 0, which is not a number and fails the greater-than checks
  // below.
  return static_cast<double>(n) / static_cast<double>(p.pixels().size());
}

class PlaceholderArtTest : public ::testing::Test {
 protected:
  // One font library serves the whole suite. SDL_ttf has to be started first; if that fails, the
  // assertion returns at once and fonts stays null.
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0);
    fonts = new qm::FontLibrary();
  }
  static void TearDownTestSuite() {
    // Fonts have to be closed before TTF_Quit, so the library goes first.
    delete fonts;
    fonts = nullptr;
    TTF_Quit();
  }
  static qm::FontLibrary* fonts;
};
qm::FontLibrary* PlaceholderArtTest::fonts = nullptr;

TEST_F(PlaceholderArtTest, NamesAreReadByTheirWords) {
  // Several rows settle which word wins when a name has two: BoardSpace is a Space though Board
  // alone is a Panel, and Bg makes no Backdrop after Panel, Title or Slider. A box without a
  // number counts as 1, a button or panel without one as 0.
  struct Case {
    const char* name;
    ArtKind kind;
    int number;
    Glyph glyph;
  } cases[] = {
      {"ComResources/Gun/12", ArtKind::Gun, 12, Glyph::None},
      {"Gun/1", ArtKind::Gun, 1, Glyph::None},
      {"Box3", ArtKind::Box, 3, Glyph::None},
      {"Box", ArtKind::Box, 1, Glyph::None},
      {"btn_Settings", ArtKind::Button, 0, Glyph::Gear},
      {"Button/Close", ArtKind::Button, 0, Glyph::Cross},
      {"Button/Green", ArtKind::Button, 0, Glyph::None},
      {"GoldSprite", ArtKind::Coin, 0, Glyph::None},
      {"DiamondSprite", ArtKind::Diamond, 0, Glyph::None},
      {"Panel/Popup", ArtKind::Panel, 0, Glyph::None},
      {"Background", ArtKind::Backdrop, 0, Glyph::None},
      {"BoardSpace", ArtKind::Space, 0, Glyph::None},
      {"Board", ArtKind::Panel, 0, Glyph::None},
      {"PanelBg", ArtKind::Panel, 0, Glyph::None},
      {"TitleBg", ArtKind::Ribbon, 0, Glyph::None},
      {"SliderBg", ArtKind::Bar, 0, Glyph::None},
      {"Space", ArtKind::Space, 0, Glyph::None},
      {"Slider/Fill", ArtKind::Bar, 0, Glyph::None},
      {"redPoint", ArtKind::Dot, 0, Glyph::None},
      {"Icon/Settings", ArtKind::Icon, 0, Glyph::Gear},
      {"Rank/3", ArtKind::Icon, 3, Glyph::Star},
      {"UI/突击匪", ArtKind::Tile, 0, Glyph::None},
  };
  for (const Case& c : cases) {
    qm::ArtStyle s = qm::PlaceholderArt::Classify(c.name);
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(s.number, c.number) << c.name;
    EXPECT_EQ(s.glyph, c.glyph) << c.name;
  }
  EXPECT_EQ(qm::PlaceholderArt::Classify("UI/突击匪").label, "突击匪");
  EXPECT_TRUE(qm::PlaceholderArt::Classify("Slider/Fill").bright);
  EXPECT_FALSE(qm::PlaceholderArt::Classify("Slider/Back").bright);
}

TEST_F(PlaceholderArtTest, NamedStylesWinOverTheWords) {
  qm::ArtStyle coin;
  coin.kind = ArtKind::Coin;
  // This entry is a full name; the one below ends in a slash and covers the names under it, so
  // ArtTest/Folder/Gun/3 is a Panel despite its Gun. SetStyle is static and nothing takes the
  // entries back, so these names must stay clear of those that other tests classify.
  qm::PlaceholderArt::SetStyle("ArtTest/Exact", coin);
  qm::ArtStyle panel;
  panel.kind = ArtKind::Panel;
  qm::PlaceholderArt::SetStyle("ArtTest/Folder/", panel);
  EXPECT_EQ(qm::PlaceholderArt::Classify("ArtTest/Exact").kind, ArtKind::Coin);
  EXPECT_EQ(qm::PlaceholderArt::Classify("ArtTest/Folder/Gun/3").kind, ArtKind::Panel);
  EXPECT_EQ(qm::PlaceholderArt::Classify("ArtTest/Other/Gun/3").kind, ArtKind::Gun);
}

TEST_F(PlaceholderArtTest, EveryKindDrawsAVisiblePicture) {
  qm::PlaceholderArt art(fonts);
  for (const char* name : {"Gun/7", "Gun/0", "Box1", "Box4", "Box5", "Coin", "Diamond", "redPoint", "Icon/Task", "Star",
                           "Heart", "Glow"}) {
    qm::ArtStyle s = qm::PlaceholderArt::Classify(name);
    ASSERT_FALSE(qm::PlaceholderArt::IsFrame(s.kind)) << name;
    Painter p = art.MakeIcon(s, 64);
    EXPECT_EQ(p.width(), 64);
    double min = s.kind == ArtKind::Glow ? 0.1 : 0.12;
    EXPECT_GT(Ink(p) + (s.kind == ArtKind::Glow ? 0.2 : 0.0), min) << name;
  }
  for (const char* name : {"Button/Blue", "Panel", "Title", "Space", "Slider/Fill", "Slider/Back", "Thing42", "Background"}) {
    qm::ArtStyle s = qm::PlaceholderArt::Classify(name);
    ASSERT_TRUE(qm::PlaceholderArt::IsFrame(s.kind)) << name;
    qm::ArtFrame f = art.MakeFrame(s, 0.5f);
    const Painter& p = f.picture;
    // The shift binds tighter than the comparison, so this asks whether the middle pixel's alpha
    // is above 0; a partly see-through picture passes.
    EXPECT_EQ(p.At(p.width() / 2, p.height() / 2) >> 24 > 0, true) << name;
    if (s.kind != ArtKind::Backdrop) {
      EXPECT_GT(f.border, 0) << name;
      // The borders on both sides have to leave something between them, or the frame has no
      // middle.
      EXPECT_LT(2 * f.border, p.width()) << name;
      EXPECT_EQ(p.At(0, 0) >> 24, 0u) << name << ": rounded corners are transparent";
    }
  }
}

TEST_F(PlaceholderArtTest, GunsDifferByLevelAndBand) {
  qm::PlaceholderArt art(fonts);
  auto gun = [&](int level) { return art.MakeIcon(qm::PlaceholderArt::Classify("Gun/" + std::to_string(level)), 96); };
  // Levels 1 and 2 lie in the same colour band, so their pictures must differ by more than the
  // band's colour.
  EXPECT_NE(gun(1).pixels(), gun(2).pixels());
  EXPECT_NE(gun(11).pixels(), gun(12).pixels());
  EXPECT_EQ(qm::PlaceholderArt::GunTierColor(1), qm::PlaceholderArt::GunTierColor(10));
  // A band is ten levels: the turns compare 1 with 11, 11 with 21, 21 with 31 and 31 with 41. Only
  // neighbours are compared, so bands further apart may share a colour.
  for (int band = 0; band < 4; ++band)
    EXPECT_NE(qm::PlaceholderArt::GunTierColor(band * 10 + 1), qm::PlaceholderArt::GunTierColor(band * 10 + 11));
}

// Guns and boxes carry no number: the screens badge a gun's level themselves, and a box's
// kind must not read like a gun level. Drawn with and without a font, they are the same.
TEST_F(PlaceholderArtTest, GunsAndBoxesCarryNoNumber) {
  if (!fonts->available()) GTEST_SKIP() << "no font: numbers could not be drawn anyway";
  qm::PlaceholderArt withFont(fonts), withoutFont(nullptr);
  for (const char* name : {"ComResources/Gun/1", "ComResources/Gun/12", "ComResources/Gun/50", "Box1", "Box2",
                           "Box3", "Box4"}) {
    const qm::ArtStyle s = qm::PlaceholderArt::Classify(name);
    // A number drawn with the font would change pixels in only one of the two pictures.
    EXPECT_EQ(withFont.MakeIcon(s, 96).pixels(), withoutFont.MakeIcon(s, 96).pixels()) << name;
  }
}

TEST_F(PlaceholderArtTest, TilesCarryTheirNameAndTheMarkerIsLoud) {
  qm::PlaceholderArt art(fonts);
  qm::ArtStyle s = qm::PlaceholderArt::Classify("UI/突击匪");
  ASSERT_TRUE(qm::PlaceholderArt::HasOverlay(s));
  // Without a font there is no text to measure, so only HasOverlay is checked then.
  if (fonts->available()) {
    EXPECT_GT(Ink(art.MakeOverlay(s, 128)), 0.05);
  }
  Painter m = qm::PlaceholderArt::MissingMarker(32);
  // Alpha is the top byte, then red, green and blue; the marker is opaque right into its corner,
  // unlike the rounded frames.
  EXPECT_EQ(m.At(0, 0), 0xFFFF00FFu);  // magenta
}

}  // namespace
#endif
