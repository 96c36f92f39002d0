// The keyboard's two axes and the mouse wheel as a frame reads them.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "support/EngineFixture.h"

namespace {

using qm::KeyCode;

class InputTest : public qmtest::EngineTest {
 protected:
  void Frame(qm::FrameInput in) {
    backend.Inject(std::move(in));
    Step();
  }
};

TEST_F(InputTest, ArrowsAndLettersMakeTwoAxesThatCancelWhenBothSidesAreHeld) {
  struct Case {
    std::vector<qm::KeyEvent> keys;
    qm::Vec2 axes;
  } cases[] = {
      {{{KeyCode::D, true}, {KeyCode::W, true}}, {1, 1}},
      {{{KeyCode::LeftArrow, true}}, {0, 1}},  // A side and D side held: no sideways move
      {{{KeyCode::D, false}, {KeyCode::W, false}, {KeyCode::DownArrow, true}}, {-1, -1}},
      {{{KeyCode::LeftArrow, false}, {KeyCode::DownArrow, false}}, {0, 0}},
  };
  for (const Case& c : cases) {
    qm::FrameInput in;
    in.keys = c.keys;
    Frame(in);
    EXPECT_FLOAT_EQ(qm::Input::keyAxes().x, c.axes.x);
    EXPECT_FLOAT_EQ(qm::Input::keyAxes().y, c.axes.y);
  }
}

TEST_F(InputTest, TheWheelCountsForItsOwnFrameOnly) {
  qm::FrameInput in;
  in.wheel = 2;
  Frame(in);
  EXPECT_FLOAT_EQ(qm::Input::mouseWheel(), 2);
  Step();
  EXPECT_FLOAT_EQ(qm::Input::mouseWheel(), 0);
}

}  // namespace
