/*
 * Queues pointer events per touch and hands them out as at most one phase per touch and frame.
 * Handle turns each event into a step with a canvas position and appends it to its finger's queue;
 * Build then takes from the queues only as much as one phase can express and leaves the rest for
 * later frames. Two tables work together: sdlFingers_ ties a pressed SDL finger to a touch id,
 * while fingers_ holds what has been reported and what is still waiting. Keys and wheel notches
 * bypass the queues and leave whole with the next Build.
 */
#include "platform/backend/sdl/InputMapper.h"

#include <algorithm>

namespace qm {

KeyCode InputMapper::KeyFromSdl(SDL_Keycode k) {
  // Relies on KeyCode listing letters, digits and function keys in the same unbroken order as SDL:
  // SDLK_c is A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

// Adds the finger if it is new. That may move the vector's storage, so the reference holds only
// until the next call.
InputMapper::Finger& InputMapper::FingerFor(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return f;
  fingers_.push_back({});
  fingers_.back().id = id;
  return fingers_.back();
}

int InputMapper::IdForSdlFinger(SDL_FingerID f, bool down) {
  if (auto it = sdlFingers_.find(f); it != sdlFingers_.end()) return it->second;
  // A move or release without a known press gets no id, and callers drop it.
  if (!down) return -1;
  // The lowest touch id from 1 on that is neither held nor still reporting.
  for (int id = 1;; ++id) {
    // An id stays taken until its release has been reported. If touch 1 lifts and another finger
    // lands before Build, the newcomer gets 2, so the two never blend into one touch.
    bool busy = std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](auto& p) { return p.second == id; }) ||
                std::any_of(fingers_.begin(), fingers_.end(),
                            [&](const Finger& g) { return g.id == id && (g.held || !g.queue.empty()); });
    if (!busy) {
      sdlFingers_[f] = id;
      return id;
    }
  }
}

bool InputMapper::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      KeyCode k = KeyFromSdl(e.key.keysym.sym);
      if (k != KeyCode::None) keys_.push_back({k, e.type == SDL_KEYDOWN});
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches; taking them would report the same finger again
      // as touch 0.
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Step step{down ? Step::Down : Step::Up, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))};
      if (e.button.button == SDL_BUTTON_LEFT) {
        FingerFor(0).queue.push_back(step);
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        // A second finger under the mouse, for two-finger cases.
        int id = IdForSdlFinger(kRightButtonFinger, down);
        if (id < 0) return true;
        FingerFor(id).queue.push_back(step);
        // The id is still busy through the queued Up, so it isn't reused before Ended has gone
        // out.
        if (!down) sdlFingers_.erase(kRightButtonFinger);
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      Vec2 p = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // Plain hovering is not queued; moves count only while the button is held or steps are
      // waiting.
      if (Finger& f = FingerFor(0); f.held || !f.queue.empty()) f.queue.push_back({Step::Move, p});
      if (auto it = sdlFingers_.find(kRightButtonFinger); it != sdlFingers_.end())
        FingerFor(it->second).queue.push_back({Step::Move, p});
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      const float notches = static_cast<float>(e.wheel.y);
      wheel_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = IdForSdlFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      // SDL gives touch positions as fractions: x = 0.5 in a window 540 wide becomes 270.
      Vec2 p = FromWindow(e.tfinger.x * static_cast<float>(windowW_), e.tfinger.y * static_cast<float>(windowH_));
      Step::Kind k = e.type == SDL_FINGERDOWN ? Step::Down : e.type == SDL_FINGERUP ? Step::Up : Step::Move;
      FingerFor(id).queue.push_back({k, p});
      if (k == Step::Up) sdlFingers_.erase(e.tfinger.fingerId);
      return true;
    }
    default: return false;
  }
}

void InputMapper::CancelAll() {
  // A press not yet reported is cancelled as well: it gives Began in one frame and Canceled in the
  // next.
  for (Finger& f : fingers_)
    if (f.held || std::any_of(f.queue.begin(), f.queue.end(), [](const Step& s) { return s.kind == Step::Down; }))
      f.queue.push_back({Step::Cancel, f.queue.empty() ? f.reported : f.queue.back().pos});
  // Fingers still on the screen lose their id, so their later moves and releases are ignored until
  // they press anew.
  sdlFingers_.clear();
}

void InputMapper::Build(FrameInput& out) {
  out.keys = std::move(keys_);
  keys_.clear();
  out.wheel = wheel_;
  wheel_ = 0;
  std::sort(fingers_.begin(), fingers_.end(), [](const Finger& a, const Finger& b) { return a.id < b.id; });
  for (Finger& f : fingers_) {
    // The delta runs from the last reported position, so it covers all the moves merged since; a
    // Began has none.
    auto emit = [&](TouchPhase ph, Vec2 p) {
      out.touches.push_back({f.id, p, ph == TouchPhase::Began ? Vec2() : p - f.reported, ph});
      f.reported = p;
    };
    if (!f.held) {
      // Waits for a press; anything before it belongs to no touch.
      while (!f.queue.empty() && f.queue.front().kind != Step::Down) f.queue.pop_front();
      if (f.queue.empty()) continue;
      emit(TouchPhase::Began, f.queue.front().pos);
      f.queue.pop_front();
      f.held = true;
      // One phase is spent, so the rest waits. Down, Move, Up queued together give Began now and
      // Ended next frame, whose delta includes the move.
      continue;
    }
    bool moved = false;
    Vec2 last = f.reported;
    bool ended = false;
    while (!f.queue.empty()) {
      Step s = f.queue.front();
      f.queue.pop_front();
      // Moves collapse into the last position, and a second Down while held counts as a move.
      if (s.kind == Step::Move || s.kind == Step::Down) {
        last = s.pos;
        moved = true;
        continue;
      }
      emit(s.kind == Step::Up ? TouchPhase::Ended : TouchPhase::Canceled, s.pos);
      f.held = false;
      ended = true;
      // Steps behind the release, such as a fresh Down, stay queued for the next frame.
      break;
    }
    if (ended) continue;
    // A finger that moved and came back to its reported position counts as Stationary.
    if (moved && !(last == f.reported))
      emit(TouchPhase::Moved, last);
    else
      emit(TouchPhase::Stationary, f.reported);
  }
  // Released touches with nothing queued are dropped, which frees their ids; touch 0 keeps its
  // entry.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const Finger& f) { return f.id != 0 && !f.held && f.queue.empty(); }),
                 fingers_.end());
}

}  // namespace qm
