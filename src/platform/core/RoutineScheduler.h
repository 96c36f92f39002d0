// The engine's routine scheduler: the scripts' routines and delayed calls, resumed and called
// from the frame's phases (inside the engine only).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineCore.h"

namespace qm {

class Engine::RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `r` up to its first wait; nothing when the owner's object is off.
  RoutineHandle StartRoutine(Script* owner, const std::string& name, Routine r);
  // Stops the owner's routines: every one, those of `name`, or `which`.
  void StopRoutines(const Script* owner, const std::string* name, const RoutineHandle* which);
  [[nodiscard]] bool IsRoutineRunning(const Script* owner, const std::string& name) const;
  [[nodiscard]] size_t runningRoutineCount() const;
  // Calls `fn` after `delay` game seconds, then every `rate` seconds when `rate` > 0.
  void AddDelayedCall(Script* owner, const std::string& name, std::function<void()> fn, double delay, double rate);
  void CancelDelayedCalls(const Script* owner, const std::string* name);
  [[nodiscard]] bool IsCallPending(const Script* owner, const std::string& name) const;
  // The owner leaves: its routines end (all but one running now) and its calls are cancelled.
  void ForgetOwner(const Script* owner);

  // Frame steps: the routines whose wait is over (those waiting for the frame's end at the
  // end of the frame, which also sweeps the finished ones), and the calls that are due.
  void RunRoutines(bool endOfFrame);
  void RunDelayedCalls();
  // Ends every routine at once (the engine's end).
  void DestroyRoutines();

 private:
  struct RoutineEntry {
    Handle<Script> owner;
    const Script* ownerKey = nullptr;
    std::string name;
    Routine::Handle h;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    int64_t suspendFrame = 0;
    bool running = false;
    bool stopped = false;
  };
  struct DelayedCall {
    Handle<Script> owner;
    const Script* ownerKey = nullptr;
    std::string name;
    std::function<void()> fn;
    double next = 0;
    double rate = -1;
    int64_t createdFrame = 0;
    bool cancelled = false;
  };

  void ResumeRoutine(RoutineEntry& e);

  Engine& engine_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> delayedCalls_;
};

}  // namespace qm
