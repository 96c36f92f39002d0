/*
 * Ties a script to its engine: adding and removing enter it in and take it off the engine's lists,
 * and the routine and call methods forward to the engine with the script as owner. Those methods
 * go through entity(), so the script must be attached to an object.
 */
#include "platform/core/Script.h"

#include "platform/core/EngineCore.h"

namespace qm {

void Script::OnAdded(Engine& engine) {
  Switchable::OnAdded(engine);
  engine.AddBehaviour(this);
}

void Script::OnRemoved(Engine& engine) {
  Switchable::OnRemoved(engine);
  engine.ForgetBehaviour(this);
}

// Runs only when a script has no override of its own or calls this base version. The flag marks
// the script as having nothing to do in this pass, so an override that calls the base sets it too.
void Script::Update() { noUpdate_ = true; }
void Script::AfterUpdate() { noAfterUpdate_ = true; }

RoutineHandle Script::StartRoutine(Routine r) { return entity()->engine().StartRoutine(this, "", std::move(r)); }

RoutineHandle Script::StartRoutine(const std::string& name, Routine r) {
  return entity()->engine().StartRoutine(this, name, std::move(r));
}

void Script::StopRoutine(const std::string& name) { entity()->engine().StopRoutines(this, &name, nullptr); }

void Script::StopRoutine(const RoutineHandle& c) {
  // An empty handle, as returned when a routine could not start, stops nothing.
  if (c) entity()->engine().StopRoutines(this, nullptr, &c);
}

void Script::StopAllRoutines() { entity()->engine().StopRoutines(this, nullptr, nullptr); }

bool Script::IsRoutineRunning(const std::string& name) const {
  return entity()->engine().IsRoutineRunning(this, name);
}

void Script::CallLater(const std::string& name, std::function<void()> fn, float delay) {
  // The rate of -1 marks a single call. CallRepeating with a rate of 0 or less likewise calls just
  // once.
  entity()->engine().AddDelayedCall(this, name, std::move(fn), delay, -1);
}

void Script::CallRepeating(const std::string& name, std::function<void()> fn, float delay, float rate) {
  entity()->engine().AddDelayedCall(this, name, std::move(fn), delay, rate);
}

void Script::CancelCall(const std::string& name) { entity()->engine().CancelDelayedCalls(this, &name); }
void Script::CancelCall() { entity()->engine().CancelDelayedCalls(this, nullptr); }
bool Script::IsCallPending(const std::string& name) const { return entity()->engine().IsCallPending(this, name); }

}  // namespace qm
