// The arrow pictures point the way the screens that turn them expect: the off-screen arrows
// of the battle rest pointing up after a quarter turn from a picture that points right; the
// merge HUD's, the level-up popup's, the tutorial's and the wheel's arrows turn a picture
// that points down.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/SvgDrawing.h"

namespace {

struct ArrowCase {
  const char* sprite;
  bool pointsRight;  // else down
};

class ArrowPictures : public ::testing::TestWithParam<ArrowCase> {};

// The arrow's head is its widest part: the column (or row) with the most ink lies on the
// side it points to, and the shaft runs through the middle.
TEST_P(ArrowPictures, PointTheWayTheirScreensTurnThem) {
  const ArrowCase& c = GetParam();
  std::string error;
  auto drawing = qm::SvgDrawing::Open(std::string(QM_ASSET_DIR) + "/" + c.sprite + ".svg", &error);
  ASSERT_TRUE(drawing) << error;
  const int n = 64;
  const qm::Painter p = drawing->Render(n, n);
  auto ink = [&](int x, int y) { return (p.At(x, y) >> 24) > 128 ? 1 : 0; };
  int bestColumn = 0, bestRow = 0, columnInk = -1, rowInk = -1;
  for (int i = 0; i < n; ++i) {
    int col = 0, row = 0;
    for (int j = 0; j < n; ++j) {
      col += ink(i, j);
      row += ink(j, i);
    }
    if (col > columnInk) columnInk = col, bestColumn = i;
    if (row > rowInk) rowInk = row, bestRow = i;
  }
  int across = 0, down = 0;  // ink along the middle row and the middle column
  for (int i = 0; i < n; ++i) {
    across += ink(i, n / 2);
    down += ink(n / 2, i);
  }
  if (c.pointsRight) {
    EXPECT_GT(bestColumn, n / 2) << "the head is on the right";
    EXPECT_GT(across, n * 6 / 10) << "a horizontal arrow";
  } else {
    EXPECT_GT(bestRow, n / 2) << "the head is at the bottom";
    EXPECT_GT(down, n * 6 / 10) << "a vertical arrow";
  }
}

INSTANTIATE_TEST_SUITE_P(Battle, ArrowPictures,
                         ::testing::Values(ArrowCase{"UI/icon_arrow_red", true}, ArrowCase{"UI/jiantou_arrow_orange", false},
                                           ArrowCase{"UI/swipe_arrow_orange", true}),
                         [](const auto& info) { return std::string(info.param.sprite).substr(3); });

}  // namespace
#endif
