// The game in a window, as a player starts it: through the loading screen to the merge
// board, a press on the quick-buy button, and screenshots before and after. The pictures
// must show the board's spaces and the coin read-out where the scene puts them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/backend/sdl/WindowBackend.h"
#include "support/EngineFixture.h"
#include "window_tests/Shot.h"

namespace {

class Picture : public qmtest::Shot {
 public:
  using Shot::Shot;
  // Share of sample points in a canvas rectangle whose colours differ from `other`'s.
  double Changed(const Picture& other, qm::Rect r) const {
    int total = 0, changed = 0;
    for (float y = r.yMin(); y < r.yMax(); y += 6)
      for (float x = r.xMin(); x < r.xMax(); x += 6) {
        ++total;
        changed += Distance(At(x, y), other.At(x, y)) > 24;
      }
    return total ? static_cast<double>(changed) / total : 0;
  }
  // Distinct colours at sample points in a canvas rectangle.
  size_t Colours(qm::Rect r) const {
    std::set<uint32_t> seen;
    for (float y = r.yMin(); y < r.yMax(); y += 4)
      for (float x = r.xMin(); x < r.xMax(); x += 4) seen.insert(At(x, y));
    return seen.size();
  }
  static int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
    return d;
  }
};

// A rectangle around a `get` answer's position.
qm::Rect Around(const nlohmann::json& got, float w, float h) {
  float x = got.at("position")[0].get<float>(), y = got.at("position")[1].get<float>();
  return qm::Rect(x - w / 2, y - h / 2, w, h);
}

TEST(MergeScreenWindow, QuickBuyPutsAGunOnTheBoardAndTheCoinTextChanges) {
  {
    qm::WindowBackend probe;
    std::string error;
    if (!probe.Open(&error, {180, 320, false})) GTEST_SKIP() << "window tests skipped: no window (" << error << ")";
  }
  qmtest::TempDir dir;
  const std::string before = dir.path() + "/before.png", after = dir.path() + "/after.png";
  const std::string script = dir.path() + "/play.txt", out = dir.path() + "/out.txt";
  std::ofstream(script) << "set HaveComputeEnterGame true\n"
                           "until Canvas/Compose/Board/Spaces/3 60\n"
                           "frames 30\n"
                           "shot " << before << "\n"
                           "get Canvas/Compose/Board/Spaces/0\nget Canvas/Compose/Board/Spaces/1\n"
                           "get Canvas/Compose/Board/Spaces/2\nget Canvas/Compose/Board/Spaces/3\n"
                           "get text_Gold\n"
                           "tap AddButton\n"
                           "frames 40\n"
                           "shot " << after << "\n"
                           "get text_Gold\n"
                           "save\n";
  std::string cmd = std::string("\"") + QM_QUELLMARK_EXE + "\" --window --data-dir \"" + dir.path() + "\" --script \"" +
                    script + "\" > \"" + out + "\" 2> \"" + out + ".err\"";
  int rc = std::system(cmd.c_str());
  std::ifstream outFile(out);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(outFile, line);) lines.push_back(nlohmann::json::parse(line));
  std::ifstream errFile(out + ".err");
  std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
  ASSERT_EQ(rc, 0) << err;
  ASSERT_EQ(lines.size(), 7u) << err;

  // The buy spent coins and put a level-1 gun on one of the three free spaces.
  EXPECT_EQ(lines[4]["text"], "20.00K");
  EXPECT_NE(lines[5]["text"], lines[4]["text"]);
  std::vector<int> board = lines[6]["SpaceUseList"].get<std::vector<int>>();
  int bought = -1;
  for (int i = 1; i < 4; ++i)
    if (board[static_cast<size_t>(i)] == 0) bought = i;
  ASSERT_NE(bought, -1) << lines[6]["SpaceUseList"].dump();

  Picture a(before), b(after);
  ASSERT_TRUE(a.ok() && b.ok());
  // The screen is drawn: the board's spaces are pictures, not flat colour.
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(a.Colours(Around(lines[static_cast<size_t>(i)], 200, 200)), 6u) << "space " << i;
  // The bought gun shows on its space; the spaces still free look as before.
  EXPECT_GT(b.Changed(a, Around(lines[static_cast<size_t>(bought)], 180, 180)), 0.2) << "space " << bought;
  for (int i = 1; i < 4; ++i) {
    if (i == bought) continue;
    EXPECT_LT(b.Changed(a, Around(lines[static_cast<size_t>(i)], 180, 180)), 0.05) << "space " << i;
  }
  // The coin read-out is drawn where the scene puts it, and shows the new amount.
  qm::Rect coins = Around(lines[4], 220, 60);
  EXPECT_GT(a.Colours(coins), 4u);
  EXPECT_GT(b.Changed(a, coins), 0.02);
}

// The toast over a full board: its text stands on its 900 x 120 backing, drawn at its size.
TEST(MergeScreenWindow, TheTipStandsOnItsBacking) {
  {
    qm::WindowBackend probe;
    std::string error;
    if (!probe.Open(&error, {180, 320, false})) GTEST_SKIP() << "window tests skipped: no window (" << error << ")";
  }
  qmtest::TempDir dir;
  const std::string shot = dir.path() + "/tip.png";
  const std::string script = dir.path() + "/play.txt", out = dir.path() + "/out.txt";
  const std::string tip = "Canvas/PopUpWindows/TipsPanel(Clone)/Back";
  std::ofstream(script) << "set HaveComputeEnterGame true\n"
                           "set SpaceUseList [0,1,2,3,-1,-1,-1,-1,-1,-1,-1,-1]\n"
                           "until Canvas/Compose/Board/Bows 60\n"
                           "frames 30\n"
                           "tap AddButton\n"
                           "frames 3\n"
                           "shot " << shot << "\n"
                           "get " << tip << "\n";
  std::string cmd = std::string("\"") + QM_QUELLMARK_EXE + "\" --window --data-dir \"" + dir.path() + "\" --script \"" +
                    script + "\" > \"" + out + "\" 2> \"" + out + ".err\"";
  int rc = std::system(cmd.c_str());
  std::ifstream outFile(out);
  std::string line;
  std::getline(outFile, line);
  ASSERT_EQ(rc, 0) << line;
  nlohmann::json back = nlohmann::json::parse(line);
  ASSERT_EQ(back["alpha"], 1.0) << "the toast is showing";
  Picture picture(shot);
  ASSERT_TRUE(picture.ok());
  // Near the strip's ends, beside the text: the backing's dark colour, not the board.
  int dark = 0, total = 0;
  const float x = back["position"][0].get<float>(), y = back["position"][1].get<float>();
  for (float dx : {-430.0f, -400.0f, 400.0f, 430.0f})
    for (float dy : {-45.0f, 0.0f, 45.0f}) {
      const uint32_t c = picture.At(x + dx, y + dy);
      ++total;
      dark += ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) < 90;
    }
  EXPECT_EQ(dark, total) << "the backing spans its 900 x 120";
}

}  // namespace
