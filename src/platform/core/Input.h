// Keyboard, touches, the primary pointer and the accelerometer, as of this frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace qm {

enum class KeyCode {
  None, Space, Return, Escape, Backspace, Tab,
  LeftControl, RightControl, LeftAlt, RightAlt, LeftShift, RightShift,
  KeypadPlus, KeypadMinus, KeypadEnter,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// Key names as the automation driver and the window backend spell them ("LeftControl",
// "KeypadPlus", "A", "Space"). Unknown names give KeyCode::None.
KeyCode KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode k);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
TouchPhase TouchPhaseFromName(std::string_view name, bool* ok = nullptr);
std::string_view TouchPhaseName(TouchPhase p);

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen units: the 1080 x 1920 canvas, origin lower left
  Vec2 delta;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

struct Input {
  static bool KeyHeld(KeyCode k);
  static bool KeyPressed(KeyCode k);
  static bool KeyReleased(KeyCode k);
  static bool AnyKeyPressed();

  static int touchCount();
  static Touch TouchAt(int i);
  static const std::vector<Touch>& touches();

  // The primary pointer is touch 0 (the mouse in the window backend).
  static bool PointerHeld(int button);
  static bool PointerPressed(int button);
  static bool PointerReleased(int button);
  static Vec3 pointerPosition();
  // Notches the mouse wheel turned this frame, positive away from the user.
  [[nodiscard]] static float mouseWheel();
  // The arrow keys or W, A, S, D as two axes from -1 to 1, without smoothing: x sideways
  // (right positive), y forward (up arrow or W positive).
  [[nodiscard]] static Vec2 keyAxes();

  static Vec3 acceleration();
};

}  // namespace qm
