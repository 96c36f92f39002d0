// The box around what the opaque interface pictures leave open of the 3D view.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include "platform/backend/sdl/OpenArea.h"

namespace {

using qm::PixelBox;

// The answer is one box, not a region: with only two opposite corners of 10 x 10 pixels open, it
// is still the whole 100 x 200 area.
TEST(OpenArea, IsTheBoxAroundEveryUncoveredPixel) {
  struct Case {
    const char* what;
    std::vector<PixelBox> covers;
    // Low x, low y, high x, high y, with the high edges outside the box: the gap between covers
    // that end at 49 and start at 50 is {49, 0, 50, 200}. A default box means that nothing is
    // open.
    PixelBox open;
  } cases[] = {
      {"nothing covers it", {}, {0, 0, 100, 200}},
      {"a band open between a top bar and a backdrop", {{0, 0, 100, 20}, {0, 80, 100, 200}}, {0, 20, 100, 80}},
      {"covered in full by one picture", {{0, 0, 100, 200}}, {}},
      {"covered in full by pictures that overlap", {{0, 0, 60, 200}, {40, 0, 100, 120}, {50, 100, 100, 200}}, {}},
      {"pictures beyond the edges are cut to the area", {{-50, -50, 150, 100}}, {0, 100, 100, 200}},
      {"a one-pixel gap between two pictures", {{0, 0, 49, 200}, {50, 0, 100, 200}}, {49, 0, 50, 200}},
      {"a hole in the middle of four pictures", {{0, 0, 100, 90}, {0, 110, 100, 200}, {0, 90, 30, 110}, {70, 90, 100, 110}},
       {30, 90, 70, 110}},
      {"open corners far apart", {{10, 0, 100, 190}, {0, 10, 90, 200}}, {0, 0, 100, 200}},
      {"an empty picture covers nothing", {{0, 0, 100, 200}, {5, 5, 5, 50}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(qm::OpenArea(100, 200, c.covers), c.open) << c.what;
}

TEST(OpenArea, HoldsOnlyBoxesInsideIt) {
  const PixelBox band{0, 20, 100, 80};
  EXPECT_TRUE(band.Holds({10, 30, 90, 70}));
  EXPECT_TRUE(band.Holds({}));  // nothing open
  EXPECT_FALSE(band.Holds({0, 10, 100, 80}));
  // An empty box fits inside the band, but the band does not fit inside an empty box.
  EXPECT_FALSE(PixelBox{}.Holds(band));
}

}  // namespace
#endif
