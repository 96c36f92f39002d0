/*
 * Drives the script callbacks from creation to destruction and decides when each may run. A script
 * enters the per-frame lists at once but wakes only when its object is shown and no builder scope
 * holds it; waking queues it for Start, and updates reach it only after that. Flags on the script
 * record how far it has come, so showing, enabling and ending a build can all lead to the same
 * waking step without repeating a callback. Callbacks may change the scene, so the loops work on
 * handles, copies or cleared slots and check the state again after each call.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>

#include "platform/core/RoutineScheduler.h"
#include "platform/ui/UI.h"

namespace qm {

void Engine::Lifecycle::AddBehaviour(Script* mb) {
  behaviours_.push_back(mb);
  updaters_.push_back(mb);
  lateUpdaters_.push_back(mb);
  if (!buildStack_.empty()) {
    mb->pendingWake_ = true;
    buildStack_.back().push_back(mb);
  } else if (mb->entity()->shownInTree_) {
    Wake(mb);
  }
}

void Engine::Lifecycle::ForgetBehaviour(const Script* mb) {
  // Slots are cleared, not erased, because RunUpdates may be walking these lists by index.
  for (auto* list : {&behaviours_, &updaters_, &lateUpdaters_}) {
    auto it = std::find(list->begin(), list->end(), mb);
    if (it != list->end()) *it = nullptr;
  }
  compactDue_ = true;
}

void Engine::Lifecycle::BeginBuild() { buildStack_.emplace_back(); }

void Engine::Lifecycle::EndBuild() {
  if (buildStack_.empty()) return;
  // The scope is closed before anything wakes, so scripts added by these callbacks join the
  // enclosing scope, or wake at once when there is none.
  auto list = std::move(buildStack_.back());
  buildStack_.pop_back();
  for (auto& h : list) {
    Script* mb = h.get();
    if (!mb) continue;
    mb->pendingWake_ = false;
    if (mb->entity()->shownInTree_) Wake(mb);
  }
}

// Each stage sets its flag before its callback, so a nested call can't run it twice. The
// conditions are read again after OnCreate, which may have disabled the script or hidden its
// object; a disabled script still gets OnCreate but no OnEnable.
void Engine::Lifecycle::Wake(Script* mb) {
  if (!mb->awoken_) {
    mb->awoken_ = true;
    engine_.Guard("OnCreate", mb, [&] { mb->OnCreate(); });
  }
  if (mb->enabled_ && mb->entity()->shownInTree_ && !mb->enableCalled_) {
    mb->enableCalled_ = true;
    engine_.Guard("OnEnable", mb, [&] { mb->OnEnable(); });
  }
  if (mb->enableCalled_ && !mb->started_ && !mb->queuedForStart_) {
    mb->queuedForStart_ = true;
    pendingStart_.emplace_back(mb);
  }
}

void Engine::Lifecycle::SetShown(Entity* go, bool on) {
  go->shownSelf_ = on;
  Transform* p = go->transform_->parent();
  PropagateShown(go, p ? p->entity()->shownInTree_ : true);
}

void Engine::Lifecycle::PropagateShown(Entity* go, bool parentActive) {
  bool now = go->shownSelf_ && parentActive;
  // With this flag unchanged, nothing below can change either, so the walk stops. Hiding a child
  // of a hidden parent ends here.
  if (now == go->shownInTree_) return;
  go->shownInTree_ = now;
  MarkLayoutStale(go);
  Handle<Entity> self(go);
  // The size is read each time round because a callback may add components.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Script* mb = go->components_[i]->AsScript();
    if (!mb) continue;
    if (now) {
      // A script still held by a builder scope is left for EndBuild to wake.
      if (!mb->pendingWake_) Wake(mb);
    } else if (mb->enableCalled_) {
      SendDisable(mb);
      routines_.StopRoutines(mb, nullptr, nullptr);
    }
    if (!self || go->shownInTree_ != now) return;  // a callback changed the state again
  }
  // A copy, since callbacks may rearrange the children; one that has moved to another parent is
  // skipped below.
  std::vector<Transform*> kids = go->transform_->children();
  for (Transform* k : kids) {
    if (!self) return;
    if (k->parent() == go->transform_) PropagateShown(k->entity(), go->shownInTree_);
  }
}

void Engine::Lifecycle::SetEnabled(Switchable* b, bool on) {
  b->enabled_ = on;
  MarkLayoutStale(b->entity());
  Script* mb = b->AsScript();
  // Before its first waking a script only has the flag stored, and Wake reads it later. Unlike
  // hiding the object, disabling leaves the script's routines running.
  if (!mb || !mb->awoken_ || mb->pendingWake_) return;
  if (on) {
    if (mb->entity()->shownInTree_) Wake(mb);
  } else {
    SendDisable(mb);
  }
}

void Engine::Lifecycle::SendDisable(Script* mb) {
  if (!mb->enableCalled_) return;
  mb->enableCalled_ = false;
  engine_.Guard("OnDisable", mb, [&] { mb->OnDisable(); });
}

void Engine::Lifecycle::SendDestroy(Script* mb) {
  if (mb->awoken_) engine_.Guard("OnDestroy", mb, [&] { mb->OnDestroy(); });
}

void Engine::Lifecycle::RunStarts() {
  // The queue is emptied first, so a script woken by one of these Starts waits for the next call.
  auto list = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& h : list) {
    Script* mb = h.get();
    if (!mb || mb->started_) continue;
    if (mb->enabled_ && mb->entity()->shownInTree_ && !mb->destroyPending()) {
      mb->started_ = true;
      mb->queuedForStart_ = false;
      engine_.Guard("Start", mb, [&] { mb->Start(); });
    } else {
      // Off or disabled: waking it again (activation, enabling) queues it anew.
      mb->queuedForStart_ = false;
    }
  }
}

void Engine::Lifecycle::RunUpdates(bool late) {
  std::vector<Script*>& list = late ? lateUpdaters_ : updaters_;
  // The count is fixed up front, so scripts added during the pass are first visited in the next
  // one. Slots are read by index because the list may grow meanwhile.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Script* mb = list[i];
    if (!mb || !mb->started_ || !mb->enabled_ || mb->destroyPending() || !mb->entity()->shownInTree_)
      continue;
    if (late)
      engine_.Guard("AfterUpdate", mb, [&] { mb->AfterUpdate(); });
    else
      engine_.Guard("Update", mb, [&] { mb->Update(); });
    // The base callbacks mark a behaviour that has none: it leaves the list at the end of
    // the frame. A slot cleared meanwhile has already asked for that.
    if (Script* after = list[i]; after && (late ? after->noAfterUpdate_ : after->noUpdate_)) compactDue_ = true;
  }
}

void Engine::Lifecycle::CompactUpdateLists() {
  if (!compactDue_) return;
  compactDue_ = false;
  // Scripts without per-frame callbacks stay in this list, which also serves the application
  // callbacks.
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](Script* mb) { return !mb || mb->noUpdate_; }),
                  updaters_.end());
  lateUpdaters_.erase(std::remove_if(lateUpdaters_.begin(), lateUpdaters_.end(),
                                     [](Script* mb) { return !mb || mb->noAfterUpdate_; }),
                      lateUpdaters_.end());
}

// Takes handles to all scripts first, then tests each just before its call, so one destroyed or
// switched off by an earlier callback is passed over.
void Engine::Lifecycle::DeliverToBehaviours(const std::function<void(Script*)>& fn) {
  std::vector<Handle<Script>> list;
  list.reserve(behaviours_.size());
  for (Script* mb : behaviours_)
    if (mb) list.emplace_back(mb);
  for (auto& h : list) {
    Script* mb = h.get();
    if (mb && mb->awoken_ && mb->enabled_ && mb->entity()->shownInTree_) fn(mb);
  }
}

void Engine::Lifecycle::SendFocus(bool focus) {
  hasFocus_ = focus;
  // The two directions mirror each other: focus goes before the pause begins, and the pause ends
  // before focus returns. Every script gets the first callback before any gets the second.
  if (!focus) {
    DeliverToBehaviours([&](Script* mb) { engine_.Guard("OnAppFocus", mb, [&] { mb->OnAppFocus(false); }); });
    DeliverToBehaviours([&](Script* mb) { engine_.Guard("OnAppPause", mb, [&] { mb->OnAppPause(true); }); });
  } else {
    DeliverToBehaviours([&](Script* mb) { engine_.Guard("OnAppPause", mb, [&] { mb->OnAppPause(false); }); });
    DeliverToBehaviours([&](Script* mb) { engine_.Guard("OnAppFocus", mb, [&] { mb->OnAppFocus(true); }); });
  }
}

void Engine::Lifecycle::SendQuit() {
  // Set first, so the callbacks already see quitSent() as true.
  quitSent_ = true;
  DeliverToBehaviours([&](Script* mb) { engine_.Guard("OnAppQuit", mb, [&] { mb->OnAppQuit(); }); });
}

}  // namespace qm
