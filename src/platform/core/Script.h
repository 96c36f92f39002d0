// Scripted behaviour: lifecycle callbacks, timed routines and delayed calls.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace qm {

// Lifecycle, in order: OnCreate (when added, or when its object is first active), OnEnable,
// Start (before the first Update, after every component created in the same frame),
// Update, AfterUpdate each frame, OnDisable, OnDestroy. The application callbacks go to
// every active and enabled behaviour. Update and AfterUpdate are opt-in: a behaviour that
// does not override one of them leaves that pass after its first frame.
class Script : public Switchable {
 public:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void AfterUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // Runs `r` up to its first wait, then from the frame scheduler. Routines end with their
  // component and stop when its object is deactivated.
  RoutineHandle StartRoutine(Routine r);
  // Named form: StopRoutine(name) stops every routine started under that name.
  RoutineHandle StartRoutine(const std::string& name, Routine r);
  void StopRoutine(const std::string& name);
  void StopRoutine(const RoutineHandle& c);
  void StopAllRoutines();
  bool IsRoutineRunning(const std::string& name) const;

  // Calls `fn` after `delay` game seconds; the repeating form then every `rate` seconds.
  void CallLater(const std::string& name, std::function<void()> fn, float delay);
  void CallRepeating(const std::string& name, std::function<void()> fn, float delay, float rate);
  void CancelCall(const std::string& name);
  void CancelCall();
  bool IsCallPending(const std::string& name) const;

 protected:
  // Joins the engine's lifecycle and per-frame lists; leaves them with its routines and calls.
  void OnAdded(Engine& engine) override;
  void OnRemoved(Engine& engine) override;

 private:
  friend class Engine;
  Script* AsScript() override { return this; }
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool queuedForStart_ = false;
  bool pendingWake_ = false;  // added inside a builder that has not finished
  bool noUpdate_ = false;       // the base Update ran: nothing to call each frame
  bool noAfterUpdate_ = false;
};

}  // namespace qm
