/*
 * Keeps the scripts' routines and delayed calls in two lists and advances them from the frame's
 * phases. A routine runs to its first wait when started, then RunRoutines resumes it each time the
 * wait stored in its promise is over. Stopping or cancelling only marks an entry, because the
 * request may come from inside a pass over the same list. The end-of-frame pass frees stopped
 * routines, and RunDelayedCalls drops cancelled calls after its loop. ForgetOwner is stricter and
 * destroys suspended coroutines at once.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/io/Trace.h"

namespace qm {

Engine::RoutineScheduler::~RoutineScheduler() { DestroyRoutines(); }

RoutineHandle Engine::RoutineScheduler::StartRoutine(Script* owner, const std::string& name, Routine r) {
  if (!r) return {};
  if (!owner->entity()->shownInTree_) {
    Trace::LogError("StartRoutine: '" + name + "' not started: '" + owner->entity()->name + "' is not shown");
    return {};
  }
  auto e = std::make_unique<RoutineEntry>();
  e->owner = owner;
  e->ownerKey = owner;
  e->name = name;
  e->h = r.release();
  RoutineEntry* raw = e.get();
  std::shared_ptr<bool> done = raw->done;
  routines_.push_back(std::move(e));
  // The routine may start others and grow the list while it runs. The reference stays valid
  // because the list holds pointers to separately allocated entries.
  ResumeRoutine(*raw);
  return RoutineHandle(done);
}

void Engine::RoutineScheduler::ResumeRoutine(RoutineEntry& e) {
  // While this flag is set, ForgetOwner and the sweep leave the coroutine alone, since only a
  // suspended coroutine may be destroyed.
  e.running = true;
  e.h.resume();
  e.running = false;
  // Next-frame, timed and condition waits compare against this frame number, so they cannot end in
  // the frame in which they began.
  e.suspendFrame = engine_.clock().frames;
  auto& pr = e.h.promise();
  // The promise caught whatever escaped the routine. It is rethrown here only to read its message,
  // and the routine counts as ended.
  if (pr.error) {
    std::exception_ptr err = pr.error;
    pr.error = nullptr;
    e.stopped = true;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      engine_.ReportException(("routine " + e.name).c_str(), e.owner.get(), ex.what());
    } catch (...) {
      engine_.ReportException(("routine " + e.name).c_str(), e.owner.get(), "unknown exception");
    }
  }
  if (e.h.done()) e.stopped = true;
  // Releases those awaiting this routine, whether it finished, failed or was stopped during its
  // own run.
  if (e.stopped) *e.done = true;
}

// The filters combine, and a null one matches everything, so two nulls stop all of the owner's
// routines. Only flags change here, which lets a routine stop itself and still run on to its next
// wait.
void Engine::RoutineScheduler::StopRoutines(const Script* owner, const std::string* name,
                                            const RoutineHandle* which) {
  for (auto& r : routines_) {
    if (r->stopped || r->ownerKey != owner) continue;
    if (name && r->name != *name) continue;
    if (which && r->done != which->done_) continue;
    r->stopped = true;
    *r->done = true;
  }
}

bool Engine::RoutineScheduler::IsRoutineRunning(const Script* owner, const std::string& name) const {
  for (auto& r : routines_)
    if (!r->stopped && r->ownerKey == owner && r->name == name) return true;
  return false;
}

size_t Engine::RoutineScheduler::runningRoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += r->stopped ? 0 : 1;
  return n;
}

void Engine::RoutineScheduler::RunRoutines(bool endOfFrame) {
  const FrameClock& clock = engine_.clock();
  // The count is taken once: routines started during the pass have already run to their first wait
  // and are looked at in the next pass. Nothing is erased before the loop ends, so the indices
  // stay valid.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->stopped || !e->h) continue;
    if (!e->owner) {
      e->stopped = true;
      *e->done = true;
      continue;
    }
    const WaitState& w = e->h.promise().wait;
    bool later = clock.frames > e->suspendFrame;
    bool ready = false;
    if (endOfFrame) {
      ready = w.kind == WaitKind::EndOfFrame;
    } else {
      switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = later; break;
        // The small tolerance absorbs rounding in the summed clock: a wait until 2.0 is over at
        // 1.9999995. A wait of 0 seconds still takes one frame.
        case WaitKind::GameSeconds: ready = later && clock.elapsed >= w.until - 1e-6; break;
        case WaitKind::RealSeconds: ready = later && clock.realElapsed >= w.until - 1e-6; break;
        // An empty condition never becomes ready, so such a routine waits until it is stopped.
        case WaitKind::Until: {
          bool ok = false;
          engine_.Guard("routine condition", e->owner.get(), [&] { ok = later && w.pred && w.pred(); });
          ready = ok;
          break;
        }
        // This has no frame check: a waiter placed after the awaited routine in the list resumes
        // in the same pass in which that one ends. A wait on an empty handle counts as over.
        case WaitKind::Routine: ready = !w.done || *w.done; break;
        case WaitKind::EndOfFrame: break;
      }
    }
    if (ready) ResumeRoutine(*e);
  }
  if (endOfFrame) {
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](const std::unique_ptr<RoutineEntry>& r) {
      if (!r->stopped || r->running) return false;
      if (r->h) r->h.destroy();
      return true;
    });
    routines_.erase(it, routines_.end());
  }
}

void Engine::RoutineScheduler::AddDelayedCall(Script* owner, const std::string& name, std::function<void()> fn,
                                              double delay, double rate) {
  auto e = std::make_unique<DelayedCall>();
  e->owner = owner;
  e->ownerKey = owner;
  e->name = name;
  e->fn = std::move(fn);
  // A negative delay counts as 0, and the frame number stored below still holds the call back
  // until a later frame.
  e->next = engine_.clock().elapsed + std::max(0.0, delay);
  e->rate = rate;
  e->createdFrame = engine_.clock().frames;
  delayedCalls_.push_back(std::move(e));
}

void Engine::RoutineScheduler::CancelDelayedCalls(const Script* owner, const std::string* name) {
  for (auto& e : delayedCalls_)
    if (e->ownerKey == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool Engine::RoutineScheduler::IsCallPending(const Script* owner, const std::string& name) const {
  for (auto& e : delayedCalls_)
    if (!e->cancelled && e->ownerKey == owner && e->name == name) return true;
  return false;
}

void Engine::RoutineScheduler::RunDelayedCalls() {
  const FrameClock& clock = engine_.clock();
  size_t n = delayedCalls_.size();
  for (size_t i = 0; i < n; ++i) {
    DelayedCall* e = delayedCalls_[i].get();
    if (e->cancelled) continue;
    if (!e->owner) {
      e->cancelled = true;
      continue;
    }
    if (clock.frames <= e->createdFrame || clock.elapsed < e->next - 1e-6) continue;
    // The next time is counted from the planned time, not from now, so late frames cause no drift.
    // With a call due at 1.0, a rate of 0.5 and a frame at 2.2, it runs once and is next due at
    // 1.5, catching up by one call per pass. The entry is updated before the call, so a single
    // call is no longer pending while it runs.
    if (e->rate > 0)
      e->next += e->rate;
    else
      e->cancelled = true;
    auto fn = e->fn;
    engine_.Guard(("invoke " + e->name).c_str(), e->owner.get(), fn);
  }
  delayedCalls_.erase(std::remove_if(delayedCalls_.begin(), delayedCalls_.end(), [](auto& e) { return e->cancelled; }),
                      delayedCalls_.end());
}

// The coroutine is destroyed now rather than at the sweep, so its locals are gone before the owner
// is. Clearing the handle prevents a second destroy later, and the emptied entry stays in the list
// until the sweep, as a pass may be walking it.
void Engine::RoutineScheduler::ForgetOwner(const Script* owner) {
  for (auto& r : routines_)
    if (r->ownerKey == owner && !r->running) {
      if (r->h) r->h.destroy();
      r->h = {};
      r->stopped = true;
      *r->done = true;
    }
  for (auto& call : delayedCalls_)
    if (call->ownerKey == owner) call->cancelled = true;
}

// No routine may be executing when this is called, because the running flag is not consulted.
void Engine::RoutineScheduler::DestroyRoutines() {
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
}

}  // namespace qm
