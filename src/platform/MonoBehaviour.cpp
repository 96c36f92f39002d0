/*
 * Every call here forwards to the engine with this component as the owner, so routines and delayed
 * calls are started, queried and cancelled per component. Names identify them within that owner,
 * and null selectors widen a stop or cancel to everything it owns.
 */
#include "platform/MonoBehaviour.h"

#include "platform/EngineCore.h"

namespace qm {

// An unnamed routine is registered under the empty name.
Coroutine MonoBehaviour::StartCoroutine(Routine r) { return Engine::Get().StartRoutine(this, "", std::move(r)); }

Coroutine MonoBehaviour::StartCoroutine(const std::string& name, Routine r) {
  return Engine::Get().StartRoutine(this, name, std::move(r));
}

void MonoBehaviour::StopCoroutine(const std::string& name) { Engine::Get().StopRoutines(this, &name, nullptr); }

void MonoBehaviour::StopCoroutine(const Coroutine& c) {
  // The check skips empty handles before the engine is asked to stop anything.
  if (c) Engine::Get().StopRoutines(this, nullptr, &c);
}

void MonoBehaviour::StopAllCoroutines() { Engine::Get().StopRoutines(this, nullptr, nullptr); }

bool MonoBehaviour::IsRoutineRunning(const std::string& name) const {
  return Engine::Get().IsRoutineRunning(this, name);
}

void MonoBehaviour::Invoke(const std::string& name, std::function<void()> fn, float delay) {
  // The rate of -1 marks a single call; InvokeRepeating passes a real interval through the same
  // path.
  Engine::Get().AddInvoke(this, name, std::move(fn), delay, -1);
}

void MonoBehaviour::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate) {
  Engine::Get().AddInvoke(this, name, std::move(fn), delay, rate);
}

void MonoBehaviour::CancelInvoke(const std::string& name) { Engine::Get().CancelInvokes(this, &name); }
void MonoBehaviour::CancelInvoke() { Engine::Get().CancelInvokes(this, nullptr); }
bool MonoBehaviour::IsInvoking(const std::string& name) const { return Engine::Get().IsInvoking(this, name); }

}  // namespace qm
