/*
 * Answers questions about keys, touches and the pointer from the input state the engine holds, and
 * converts keys and touch phases to and from their names. Nothing is stored here: each query
 * fetches the engine's current state and falls back to a neutral answer when there is no engine.
 * The pointer button queries are derived from the touch with finger id 0, while the pointer
 * position is read from its own field.
 */
#include "platform/core/Input.h"

#include <array>

#include "platform/core/EngineCore.h"

namespace qm {

namespace {
// Indexed by the value of KeyCode, so a new key needs its name at the same place here.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None", "Space", "Return", "Escape", "Backspace", "Tab",
    "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftShift", "RightShift",
    "KeypadPlus", "KeypadMinus", "KeypadEnter",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr std::array<std::string_view, 5> kPhaseNames = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

const Engine::InputState* InputNow() {
  Engine* e = Engine::TryGet();
  return e ? &e->input() : nullptr;
}

// The member pointer picks the held, down or up list, so one range check serves all three. A key
// beyond the end of the list counts as not set.
bool KeyFlag(const std::vector<uint8_t> Engine::InputState::*which, KeyCode k) {
  const Engine::InputState* s = InputNow();
  auto i = static_cast<size_t>(k);
  return s && i < (s->*which).size() && (s->*which)[i];
}

const Touch* Primary() {
  const Engine::InputState* s = InputNow();
  if (!s) return nullptr;
  // The match is by finger id, because the first touch in the list may belong to another finger.
  for (const Touch& t : s->touches)
    if (t.fingerId == 0) return &t;
  return nullptr;
}
}  // namespace

KeyCode KeyFromName(std::string_view name) {
  // Starts past "None", which gives the same result as an unknown name.
  for (size_t i = 1; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

std::string_view KeyName(KeyCode k) {
  auto i = static_cast<size_t>(k);
  return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

TouchPhase TouchPhaseFromName(std::string_view name, bool* ok) {
  for (size_t i = 0; i < kPhaseNames.size(); ++i)
    if (kPhaseNames[i] == name) {
      if (ok) *ok = true;
      return static_cast<TouchPhase>(i);
    }
  // An unknown name also returns Began, so only `ok` tells it from a real "Began".
  if (ok) *ok = false;
  return TouchPhase::Began;
}

std::string_view TouchPhaseName(TouchPhase p) { return kPhaseNames[static_cast<size_t>(p)]; }

bool Input::KeyHeld(KeyCode k) { return KeyFlag(&Engine::InputState::held, k); }
bool Input::KeyPressed(KeyCode k) { return KeyFlag(&Engine::InputState::down, k); }
bool Input::KeyReleased(KeyCode k) { return KeyFlag(&Engine::InputState::up, k); }

bool Input::AnyKeyPressed() {
  const Engine::InputState* s = InputNow();
  if (!s) return false;
  for (uint8_t d : s->down)
    if (d) return true;
  return false;
}

int Input::touchCount() {
  const Engine::InputState* s = InputNow();
  return s ? static_cast<int>(s->touches.size()) : 0;
}

Touch Input::TouchAt(int i) {
  const auto& t = touches();
  if (i < 0 || i >= static_cast<int>(t.size())) throw std::out_of_range("Input::TouchAt: no touch with that index");
  return t[static_cast<size_t>(i)];
}

const std::vector<Touch>& Input::touches() {
  // Static, so the returned reference stays valid when there is no engine.
  static const std::vector<Touch> none;
  const Engine::InputState* s = InputNow();
  return s ? s->touches : none;
}

bool Input::PointerHeld(int button) {
  const Touch* t = button == 0 ? Primary() : nullptr;
  // A touch that has ended can still be listed, and it must not count as held. In the Began phase
  // the pointer is both held and pressed.
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::PointerPressed(int button) {
  const Touch* t = button == 0 ? Primary() : nullptr;
  return t && t->phase == TouchPhase::Began;
}

bool Input::PointerReleased(int button) {
  const Touch* t = button == 0 ? Primary() : nullptr;
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vec3 Input::pointerPosition() {
  const Engine::InputState* s = InputNow();
  return s ? Vec3(s->pointer.x, s->pointer.y, 0) : Vec3();
}

float Input::mouseWheel() {
  const Engine::InputState* s = InputNow();
  return s ? s->wheel : 0.0f;
}

Vec2 Input::keyAxes() {
  // Either key of a pair counts once and opposite keys cancel: right arrow with D gives 1, right
  // arrow with A gives 1 - 1 = 0. The axes are independent, so a diagonal is (1, 1) and longer
  // than 1.
  auto axis = [](KeyCode minusA, KeyCode minusB, KeyCode plusA, KeyCode plusB) {
    return (KeyHeld(plusA) || KeyHeld(plusB) ? 1.0f : 0.0f) - (KeyHeld(minusA) || KeyHeld(minusB) ? 1.0f : 0.0f);
  };
  return {axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
          axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
}

Vec3 Input::acceleration() {
  const Engine::InputState* s = InputNow();
  return s ? s->acceleration : Vec3(0, 0, -1);
}

}  // namespace qm
