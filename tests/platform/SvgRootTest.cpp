// The root attributes of the SVG drawings: the native size a sprite takes from its drawing
// and the layout hints, read without a full parse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/core/SvgRoot.h"
#include "support/EngineFixture.h"

namespace {

// The name becomes part of the test's name, where the test library accepts just letters, digits
// and underscores.
struct SizeCase {
  const char* name;
  const char* svg;
  float w, h;  // 0: no native size
};

class SvgNativeSizeCases : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgNativeSizeCases, ReadsTheRootsWidthAndHeight) {
  const SizeCase& c = GetParam();
  const auto size = qm::SvgNativeSize(c.svg);
  // The width alone marks a case without a size; the height is then not looked at.
  if (c.w == 0) {
    EXPECT_FALSE(size) << c.svg;
    return;
  }
  // Has to stop the test on failure, because the next lines read through the optional.
  ASSERT_TRUE(size) << c.svg;
  EXPECT_FLOAT_EQ(size->x, c.w);
  EXPECT_FLOAT_EQ(size->y, c.h);
}

// Plain numbers and "px" count as sizes, in either kind of quotes and with spaces around the
// equals sign. Other units, percentages, zero and a missing attribute give no size at all, not a
// partial one. A tag that merely begins with "svg" is not taken for the root.
INSTANTIATE_TEST_SUITE_P(
    Roots, SvgNativeSizeCases,
    ::testing::Values(
        SizeCase{"Plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="24" viewBox="0 0 100 75">)", 32, 24},
        SizeCase{"Pixels", "<?xml version=\"1.0\"?>\n<svg\nwidth='40px'\theight = \"20px\">", 40, 20},
        // Attributes whose names end in "width" and children's sizes are not the root's.
        SizeCase{"OtherNames", R"(<svg stroke-width="3" data-width="9" width="20" height="10"><rect width="99" height="99"/>)",
                 20, 10},
        SizeCase{"NotTheRoot", R"(<svgx width="5" height="5"/><svg width="7" height="8">)", 7, 8},
        SizeCase{"Units", R"(<svg width="10mm" height="10mm">)", 0, 0},
        SizeCase{"Percent", R"(<svg width="100%" height="100%">)", 0, 0},
        SizeCase{"Missing", R"(<svg viewBox="0 0 10 10">)", 0, 0},
        SizeCase{"NotPositive", R"(<svg width="0" height="10">)", 0, 0},
        SizeCase{"NoRoot", "<html width=\"3\" height=\"3\">", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A hint counts on the root alone, so the same attribute on a child reads as empty. A value whose
// closing quote is missing also reads as empty instead of as the text so far.
TEST(SvgRoot, ReadsOurLayoutHints) {
  EXPECT_EQ(qm::SvgRootAttribute(R"(<svg width="1" data-slice="40" height="1">)", "data-slice"), "40");
  EXPECT_EQ(qm::SvgRootAttribute(R"(<svg width="1"><g data-slice="40"/>)", "data-slice"), "");
  EXPECT_EQ(qm::SvgRootAttribute(R"(<svg data-slice="40)", "data-slice"), "");
}

class DrawingSizes : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The asset root is static and shared with other tests, so it is saved here and put back in
    // TearDown.
    saved_ = qm::Assets::root();
    std::filesystem::create_directories(assets_.path() + "/UI");
    // The stream is a temporary, closed at the end of the statement, so the drawing is fully
    // written before anything loads it.
    std::ofstream(assets_.path() + "/UI/badge.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"/>)";
    std::ofstream(assets_.path() + "/UI/plain.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)";
    qm::Assets::SetRoot(assets_.path());
  }
  void TearDown() override {
    qm::Assets::SetRoot(saved_);
    EngineTest::TearDown();
  }
  qmtest::TempDir assets_;
  std::string saved_;
};

TEST_F(DrawingSizes, ASpriteTakesItsDrawingsSizeUnlessOneIsRegistered) {
  EXPECT_EQ(qm::Assets::LoadSprite("UI/badge").size, qm::Vec2(32, 16));
  EXPECT_EQ(qm::Assets::LoadSprite("UI/plain").size, qm::Vec2(100, 100)) << "no width and height: the default";
  EXPECT_EQ(qm::Assets::LoadSprite("UI/none").size, qm::Vec2(100, 100)) << "no drawing: the default";
  // Registering works even after the sprite has been loaded with the default size: the next load
  // returns 50 by 60.
  qm::Assets::RegisterSprite("UI/plain", {50, 60});
  EXPECT_EQ(qm::Assets::LoadSprite("UI/plain").size, qm::Vec2(50, 60));
  // Names are listed once however often they were loaded, and "UI/none" is included although it
  // has no drawing.
  EXPECT_EQ(qm::Assets::LoadedSpriteNames(), (std::set<std::string, std::less<>>{"UI/badge", "UI/none", "UI/plain"}));
}

}  // namespace
