// The engine's lifecycle: the scripts' callbacks in their order (OnCreate, OnEnable, Start,
// the per-frame callbacks, OnDisable, OnDestroy, the application's), the builder scopes that
// hold back waking, and the on and off of objects and components (inside the engine only).
#pragma once

#include <functional>
#include <vector>

#include "platform/core/EngineCore.h"

namespace qm {

class Engine::Lifecycle {
 public:
  // Deactivation stops the routines of the scripts it turns off.
  Lifecycle(Engine& engine, RoutineScheduler& routines) : engine_(engine), routines_(routines) {}
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  // A script joins the per-frame lists and wakes: at once when its object is active, or
  // when the innermost builder scope ends.
  void AddBehaviour(Script* mb);
  // A script leaves the per-frame lists (they close up at the end of the frame).
  void ForgetBehaviour(const Script* mb);
  void BeginBuild();
  void EndBuild();

  // An object on or off: its subtree follows, with OnEnable or OnDisable.
  void SetShown(Entity* go, bool on);
  // The object's active-in-hierarchy flag from its own and its parent's; its subtree follows.
  void PropagateShown(Entity* go, bool parentActive);
  // A component on or off; a script gets OnEnable or OnDisable.
  void SetEnabled(Switchable* b, bool on);
  // A script about to go: OnDisable when its OnEnable ran, and OnDestroy when it woke.
  void SendDisable(Script* mb);
  void SendDestroy(Script* mb);

  // Frame steps: the Starts due, the per-frame callbacks, and closing up the lists.
  void RunStarts();
  void RunUpdates(bool late);
  void CompactUpdateLists();

  // Application callbacks, delivered at once to every active and enabled behaviour.
  void SendFocus(bool hasFocus);
  void SendQuit();
  [[nodiscard]] bool hasFocus() const { return hasFocus_; }
  [[nodiscard]] bool quitSent() const { return quitSent_; }

 private:
  // OnCreate once, OnEnable when it is on, and a place in the next Start phase.
  void Wake(Script* mb);
  void DeliverToBehaviours(const std::function<void(Script*)>& fn);

  Engine& engine_;
  RoutineScheduler& routines_;
  std::vector<Script*> behaviours_;    // creation order; null where removed
  std::vector<Script*> updaters_;      // those that may have an Update, the same order
  std::vector<Script*> lateUpdaters_;  // those that may have an AfterUpdate
  std::vector<Handle<Script>> pendingStart_;
  std::vector<std::vector<Handle<Script>>> buildStack_;
  bool hasFocus_ = true;
  bool quitSent_ = false;
  bool compactDue_ = false;  // a slot was cleared or a behaviour turned out to have no callback
};

}  // namespace qm
