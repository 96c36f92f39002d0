// Timed routines: C++20 coroutines run by the engine's frame scheduler.
//
//   qm::Routine Blink(float period) {
//     for (;;) { co_await qm::WaitSeconds(period); Toggle(); }
//   }
//   StartRoutine("Blink", Blink(0.5f));
//
// A routine runs at once up to its first wait. Waits resume after the frame's Update calls
// (end-of-frame waits after drawing). Game-time waits stop while the time scale is 0.
//
// A lambda written inside a co_await expression must not capture anything that owns
// memory (a shared_ptr, a Handle, a string ...): GCC 12 destroys such a temporary twice when
// the routine is stopped while it waits. Name the lambda first:
//   auto done = [r] { return r->done; };
//   co_await qm::WaitUntil(done);
// Captures of `this`, references and plain values are safe.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qm {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;              // GameSeconds / RealSeconds: resume time
  std::function<bool()> pred;    // Until: resume when true
  std::shared_ptr<bool> done;    // Routine: resume when the other routine has ended
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  ~Routine() { reset(); }
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
double GameTimeNow();
double RealTimeNow();

struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};
}  // namespace detail

namespace detail {
inline WaitAwaiter MakeWait(WaitKind kind, double until = 0, std::function<bool()> pred = {}) {
  WaitState w;
  w.kind = kind;
  w.until = until;
  w.pred = std::move(pred);
  return WaitAwaiter{std::move(w)};
}
}  // namespace detail

// Wait for the next frame.
inline detail::WaitAwaiter NextFrame() { return detail::MakeWait(WaitKind::NextFrame); }
// Wait for game seconds (scaled by the time scale).
inline detail::WaitAwaiter WaitSeconds(double s) {
  return detail::MakeWait(WaitKind::GameSeconds, detail::GameTimeNow() + s);
}
// Wait for real seconds, independent of the time scale.
inline detail::WaitAwaiter WaitRealSeconds(double s) {
  return detail::MakeWait(WaitKind::RealSeconds, detail::RealTimeNow() + s);
}
// Wait until the end of this frame, after drawing.
inline detail::WaitAwaiter WaitFrameEnd() { return detail::MakeWait(WaitKind::EndOfFrame); }
// Wait until `pred` returns true (checked once per frame, first in the next frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return detail::MakeWait(WaitKind::Until, 0, std::move(pred));
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return detail::MakeWait(WaitKind::Until, 0, [p = std::move(pred)] { return !p(); });
}

// A started routine, as returned by StartRoutine. Await it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<bool> done) : done_(std::move(done)) {}
  bool finished() const { return !done_ || *done_; }
  explicit operator bool() const { return static_cast<bool>(done_); }
  detail::WaitAwaiter operator co_await() const {
    WaitState w;
    w.kind = WaitKind::Routine;
    w.done = done_;
    return detail::WaitAwaiter{std::move(w)};
  }
  bool operator==(const RoutineHandle& o) const { return done_ == o.done_; }

 private:
  friend class Engine;
  std::shared_ptr<bool> done_;
};

}  // namespace qm
