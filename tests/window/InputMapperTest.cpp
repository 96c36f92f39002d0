// Window events to the engine's input: touches with one phase per frame, keys by name.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include "platform/backend/sdl/InputMapper.h"

namespace {

using qm::TouchPhase;

// SDL_Event is a union, so only the member that belongs to the type is filled; for a motion the
// button argument is dropped. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made out
// of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y running down, not in pixels
// as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the keycode is set, not the scancode, so these tests hold the mapper to reading keysym.sym.
SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class InputMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 700 x 960 window: the canvas is 540 pixels wide from x = 80, half scale.
    in.SetView(qm::CanvasViewport::Fit(700, 960));
    in.SetWindowSize(700, 960);
  }
  // Each call stands for one engine frame: Build hands over what was gathered since the last call
  // and moves the phases on, so calling it twice is not the same as calling it once.
  qm::FrameInput Frame() {
    qm::FrameInput f;
    in.Build(f);
    return f;
  }
  qm::InputMapper in;
};

TEST_F(InputMapperTest, TheMouseIsTouchZeroWithOnePhasePerFrame) {
  // Window x 350 lies 270 pixels into the canvas and doubles to 540; canvas y counts up from the
  // bottom, so 480 becomes (960 - 480) * 2 = 960.
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 350, 480));
  qm::FrameInput f = Frame();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].fingerId, 0);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
  EXPECT_NEAR(f.touches[0].position.x, 540, 1e-3);
  EXPECT_NEAR(f.touches[0].position.y, 960, 1e-3);

  f = Frame();  // held still
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);

  // Two motions in one frame merge into one move from (540, 960) to (580, 1000), so the delta is
  // 40 on both axes; dragging up the window gives a positive y.
  in.Handle(Mouse(SDL_MOUSEMOTION, 360, 470));
  in.Handle(Mouse(SDL_MOUSEMOTION, 370, 460));
  f = Frame();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
  EXPECT_NEAR(f.touches[0].position.x, 580, 1e-3);
  EXPECT_NEAR(f.touches[0].delta.x, 40, 1e-3);
  EXPECT_NEAR(f.touches[0].delta.y, 40, 1e-3);

  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 370, 460));
  f = Frame();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(InputMapperTest, WheelNotchesAddUpUntilTheFrameTakesThem) {
  SDL_Event away{};
  away.type = SDL_MOUSEWHEEL;
  away.wheel.y = 1;
  SDL_Event flipped = away;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_Event touchMade = away;
  touchMade.wheel.which = SDL_TOUCH_MOUSEID;
  // The sum is 1 + 1 - 1 = 1: a flipped wheel has its sign turned, and the notch made from a touch
  // is left out, or the sum would be 2.
  for (const SDL_Event& e : {away, away, flipped, touchMade}) in.Handle(e);
  EXPECT_FLOAT_EQ(Frame().wheel, 1);
  EXPECT_FLOAT_EQ(Frame().wheel, 0);
}

TEST_F(InputMapperTest, AClickInsideOneFrameIsNotLost) {
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 200));
  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 200, 200));
  std::vector<TouchPhase> phases;
  // Four changes need four frames, since a touch shows one phase per frame; the fifth turn proves
  // that nothing follows. The range is a member of the returned temporary, which lives until the
  // inner loop ends.
  for (int i = 0; i < 5; ++i)
    for (const qm::Touch& t : Frame().touches) phases.push_back(t.phase);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputMapperTest, OtherButtonsMotionWithoutPressAndTouchMadeMouseAreIgnored) {
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_MIDDLE));
  in.Handle(Mouse(SDL_MOUSEMOTION, 120, 100));
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(InputMapperTest, TheRightButtonHoldsASecondFingerThatMovesWithTheMouse) {
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 350, 480));
  // Steps the first touch past Began, so that below only the second one is new.
  Frame();
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 350, 480, SDL_BUTTON_RIGHT));
  qm::FrameInput f = Frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(f.touches[1].fingerId, 1);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Began);
  EXPECT_NEAR(f.touches[1].position.x, 540, 1e-3);

  in.Handle(Mouse(SDL_MOUSEMOTION, 360, 480));
  f = Frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Moved);
  EXPECT_NEAR(f.touches[1].delta.x, 20, 1e-3);

  // Released at 360, the finger ends at (360 - 80) * 2 = 560; had it followed the motion to 370,
  // it would end at 580.
  in.Handle(Mouse(SDL_MOUSEBUTTONUP, 360, 480, SDL_BUTTON_RIGHT));
  in.Handle(Mouse(SDL_MOUSEMOTION, 370, 480));  // the released finger stays where it was let go
  f = Frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Ended);
  EXPECT_NEAR(f.touches[1].position.x, 560, 1e-3);
  f = Frame();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].fingerId, 0);
}

TEST_F(InputMapperTest, FingersAreTouchesFromOneOnAndTheirIdsAreReused) {
  in.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  // 80 / 700 of the width is pixel 80, the canvas's left edge, and 1.0 is the window's bottom, so
  // this finger lands on the canvas origin.
  in.Handle(Finger(SDL_FINGERDOWN, 99, 80.0f / 700, 1.0f));
  qm::FrameInput f = Frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].fingerId, 1);
  EXPECT_EQ(f.touches[1].fingerId, 2);
  EXPECT_NEAR(f.touches[0].position.x, 540, 1e-2);
  EXPECT_NEAR(f.touches[1].position.x, 0, 1e-2);
  EXPECT_NEAR(f.touches[1].position.y, 0, 1e-2);

  in.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  f = Frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);

  // The new finger takes the lowest free id, 1, and is listed ahead of finger 99, which has been
  // down longer: the list goes by id, not by arrival.
  in.Handle(Finger(SDL_FINGERDOWN, 123, 0.2f, 0.2f));
  f = Frame();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].fingerId, 1);  // free again
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
}

TEST_F(InputMapperTest, LosingFocusCancelsHeldTouches) {
  in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  // The press is reported first, so that the cancel meets a touch the engine has already seen.
  Frame();
  in.CancelAll();
  qm::FrameInput f = Frame();
  ASSERT_EQ(f.touches.size(), 1u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(InputMapperTest, KeysKeepTheirOrderAndRepeatsAreDropped) {
  in.Handle(Key(SDL_KEYDOWN, SDLK_LCTRL));
  in.Handle(Key(SDL_KEYDOWN, SDLK_KP_PLUS));
  in.Handle(Key(SDL_KEYDOWN, SDLK_KP_PLUS, true));
  in.Handle(Key(SDL_KEYUP, SDLK_KP_PLUS));
  in.Handle(Key(SDL_KEYDOWN, SDLK_PRINTSCREEN));  // no engine name: dropped
  qm::FrameInput f = Frame();
  ASSERT_EQ(f.keys.size(), 3u);
  EXPECT_EQ(f.keys[0].key, qm::KeyCode::LeftControl);
  EXPECT_EQ(f.keys[1].key, qm::KeyCode::KeypadPlus);
  EXPECT_TRUE(f.keys[1].down);
  EXPECT_FALSE(f.keys[2].down);
  // Control is still held here, yet the list is empty: keys are reported as changes, not as a
  // state.
  EXPECT_TRUE(Frame().keys.empty());
}

TEST(InputMapperKeys, EveryNamedKeyMapsToTheEngineKeyOfThatName) {
  struct Case {
    SDL_Keycode sdl;
    const char* name;
  } cases[] = {{SDLK_a, "A"},           {SDLK_z, "Z"},           {SDLK_0, "Alpha0"},      {SDLK_9, "Alpha9"},
               {SDLK_SPACE, "Space"},   {SDLK_RETURN, "Return"}, {SDLK_ESCAPE, "Escape"}, {SDLK_LALT, "LeftAlt"},
               {SDLK_KP_MINUS, "KeypadMinus"}, {SDLK_UP, "UpArrow"}, {SDLK_LEFT, "LeftArrow"}, {SDLK_F12, "F12"}};
  for (const Case& c : cases) EXPECT_EQ(qm::KeyName(qm::InputMapper::KeyFromSdl(c.sdl)), c.name);
}

}  // namespace
#endif
