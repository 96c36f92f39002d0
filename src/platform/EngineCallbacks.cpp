// Frame input, Start, the per-frame callbacks and the application callbacks.
#include "platform/EngineCore.h"

#include <algorithm>

#include "platform/Time.h"

namespace qm {

void Engine::ReadInput() {
  FrameInput in;
  events_ = {};
  double dt = backend_.BeginFrame(in, events_);
  clock_.Advance(dt);

  // Presses and releases last one frame, so both tables are cleared before this frame's events are
  // applied, while held carries over.
  std::fill(input_.down.begin(), input_.down.end(), 0);
  std::fill(input_.up.begin(), input_.up.end(), 0);
  for (const KeyEvent& k : in.keys) {
    auto i = static_cast<size_t>(k.key);
    if (i >= input_.held.size()) continue;
    if (k.down) {
      // Only a change from up to down counts as a press, so repeated down events for a held key
      // add nothing. A key pressed and released within one frame sets both down and up and ends
      // with held at 0.
      if (!input_.held[i]) input_.down[i] = 1;
      input_.held[i] = 1;
    } else {
      if (input_.held[i]) input_.up[i] = 1;
      input_.held[i] = 0;
    }
  }
  input_.touches = std::move(in.touches);
  input_.acceleration = in.acceleration;
  input_.wheel = in.wheel;
  for (const Touch& t : input_.touches)
    if (t.fingerId == 0) input_.pointer = t.position;

  if (events_.focus) SendFocus(*events_.focus);
}

void Engine::RunStarts() {
  // Taking the whole queue first means a script woken by another script's Start lands in the fresh
  // queue and waits for the next run.
  auto list = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& h : list) {
    Script* mb = h.get();
    if (!mb || mb->started_) continue;
    if (mb->enabled_ && mb->entity()->activeInHierarchy_ && !mb->destroyPending()) {
      // Set before the call, so a Start that switches its own script off and on again does not
      // queue it a second time.
      mb->started_ = true;
      mb->queuedForStart_ = false;
      Guard("Start", mb, [&] { mb->Start(); });
    } else {
      // Off or disabled: waking it again (activation, enabling) queues it anew.
      mb->queuedForStart_ = false;
    }
  }
}

void Engine::RunUpdates(bool late) {
  std::vector<Script*>& list = late ? lateUpdaters_ : updaters_;
  // The size is read once, so scripts added by a callback wait for the next run. Removed scripts
  // become null in place, which keeps the indices valid.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Script* mb = list[i];
    if (!mb || !mb->started_ || !mb->enabled_ || mb->destroyPending() || !mb->entity()->activeInHierarchy_)
      continue;
    if (late)
      Guard("AfterUpdate", mb, [&] { mb->AfterUpdate(); });
    else
      Guard("Update", mb, [&] { mb->Update(); });
  }
}

// Removes the nulls left by ForgetBehaviour and the scripts flagged as having no such callback.
// This shifts entries, so it must not run while RunUpdates walks a list.
void Engine::CompactUpdateLists() {
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](Script* mb) { return !mb || mb->noUpdate_; }),
                  updaters_.end());
  lateUpdaters_.erase(std::remove_if(lateUpdaters_.begin(), lateUpdaters_.end(),
                                     [](Script* mb) { return !mb || mb->noAfterUpdate_; }),
                      lateUpdaters_.end());
}

void Engine::DeliverToBehaviours(const std::function<void(Script*)>& fn) {
  // Handles are copied first because a callback may create or destroy scripts, which changes
  // behaviours_ during the walk.
  std::vector<Handle<Script>> list;
  list.reserve(behaviours_.size());
  for (Script* mb : behaviours_)
    if (mb) list.emplace_back(mb);
  for (auto& h : list) {
    Script* mb = h.get();
    if (mb && mb->awoken_ && mb->enabled_ && mb->entity()->activeInHierarchy_) fn(mb);
  }
}

// Losing focus sends OnAppFocus and then OnAppPause; regaining it sends them in the opposite
// order. Each callback reaches all eligible scripts before the next one begins.
void Engine::SendFocus(bool focus) {
  hasFocus_ = focus;
  if (!focus) {
    DeliverToBehaviours([&](Script* mb) { Guard("OnAppFocus", mb, [&] { mb->OnAppFocus(false); }); });
    DeliverToBehaviours([&](Script* mb) { Guard("OnAppPause", mb, [&] { mb->OnAppPause(true); }); });
  } else {
    DeliverToBehaviours([&](Script* mb) { Guard("OnAppPause", mb, [&] { mb->OnAppPause(false); }); });
    DeliverToBehaviours([&](Script* mb) { Guard("OnAppFocus", mb, [&] { mb->OnAppFocus(true); }); });
  }
}

void Engine::SendQuit() {
  quitSent_ = true;
  DeliverToBehaviours([&](Script* mb) { Guard("OnAppQuit", mb, [&] { mb->OnAppQuit(); }); });
}

}  // namespace qm
