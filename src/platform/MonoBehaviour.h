// Scripted behaviour: lifecycle callbacks, timed routines and delayed calls.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qm {

// Lifecycle, in order: Awake (when added, or when its object is first active), OnEnable,
// Start (before the first Update, after every component created in the same frame),
// Update, LateUpdate each frame, OnDisable, OnDestroy. The application callbacks go to
// every active and enabled behaviour.
class MonoBehaviour : public Behaviour {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Runs `r` up to its first wait, then from the frame scheduler. Routines end with their
  // component and stop when its object is deactivated.
  Coroutine StartCoroutine(Routine r);
  // Named form: StopCoroutine(name) stops every routine started under that name.
  Coroutine StartCoroutine(const std::string& name, Routine r);
  void StopCoroutine(const std::string& name);
  void StopCoroutine(const Coroutine& c);
  void StopAllCoroutines();
  bool IsRoutineRunning(const std::string& name) const;

  // Calls `fn` after `delay` game seconds; the repeating form then every `rate` seconds.
  void Invoke(const std::string& name, std::function<void()> fn, float delay);
  void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 private:
  friend class Engine;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool queuedForStart_ = false;
  bool pendingWake_ = false;  // added inside a builder that has not finished
};

}  // namespace qm
