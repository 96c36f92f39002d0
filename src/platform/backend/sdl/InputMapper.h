// Turns window events into the engine's input: the left mouse button is touch 0, touch
// screen fingers are touches 1, 2, ...; the right mouse button holds one more finger under
// the mouse (a second finger beside the left button); keys by the engine's key names; the
// wheel's notches add up until the frame takes them. Every finger gets
// one phase per frame (Began, Moved, Stationary, Ended or Canceled); a press and release
// inside one frame still give Began, then Ended in the next frame.
#pragma once

#include <SDL.h>

#include <deque>
#include <map>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/backend/sdl/CanvasViewport.h"

namespace qm {

class InputMapper {
 public:
  // Window coordinates (mouse, fingers) are mapped through `view`, fitted to the window.
  void SetView(const CanvasViewport& view) { view_ = view; }
  // The window's size in window coordinates (touch positions are fractions of it).
  void SetWindowSize(int w, int h) {
    windowW_ = w;
    windowH_ = h;
  }
  // Takes one event; false when it is not input.
  bool Handle(const SDL_Event& e);
  // Ends every held pointer (the window lost its focus).
  void CancelAll();
  // The input gathered since the last call.
  void Build(FrameInput& out);

  static KeyCode KeyFromSdl(SDL_Keycode k);

 private:
  struct Step {
    enum Kind { Down, Move, Up, Cancel } kind;
    Vec2 pos;
  };
  struct Finger {
    int id = 0;
    bool held = false;
    Vec2 reported;
    std::deque<Step> queue;
  };
  // The finger the right mouse button holds, among the touch screen's fingers.
  static constexpr SDL_FingerID kRightButtonFinger = -2;
  Finger& FingerFor(int id);
  int IdForSdlFinger(SDL_FingerID f, bool down);
  Vec2 FromWindow(float x, float y) const { return view_.ToCanvas(x, y); }

  CanvasViewport view_ = CanvasViewport::Fit(540, 960);
  std::vector<Finger> fingers_;  // by touch id, touch 0 first
  std::map<SDL_FingerID, int> sdlFingers_;
  std::vector<KeyEvent> keys_;
  float wheel_ = 0;  // notches since the last Build
  int windowW_ = 0, windowH_ = 0;
};

}  // namespace qm
