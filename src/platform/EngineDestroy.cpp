// Destruction: marking, timed destruction, and taking objects and components down.
#include "platform/EngineCore.h"
#include "platform/EngineSchedule.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/UI.h"

namespace qm {

// The index stays put after an erase, because the next entry slides into the same place. Entries
// whose target is already gone are dropped.
void Engine::RunTimedDestroys() {
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (!delayedDestroy_[i].target) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (Time::Elapsed() >= delayedDestroy_[i].at - 1e-9) {
      // The small tolerance absorbs rounding: an entry due at 2.0 already counts at 1.9999999995.
      Object* o = delayedDestroy_[i].target.get();
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
      Destroy(o, 0);
    } else {
      ++i;
    }
  }
}

// Only marks and queues; FlushDestroyed does the taking down. With a delay, the object is not even
// marked, so it keeps running until RunTimedDestroys calls this again with a delay of 0.
void Engine::Destroy(Object* obj, double delay) {
  if (!obj) return;
  if (delay > 0) {
    delayedDestroy_.push_back({Handle<Object>(obj), Time::Elapsed() + delay});
    return;
  }
  if (dynamic_cast<Transform*>(obj)) {
    Trace::LogError("Destroying a transform is not allowed; destroy its object instead");
    return;
  }
  // A repeated request does nothing. That covers children of a marked object too, since they are
  // taken down with it.
  if (obj->destroyPending_) return;
  obj->destroyPending_ = true;
  if (auto* go = dynamic_cast<Entity*>(obj)) {
    // Marks the whole subtree at once, so RunUpdates skips all its scripts from now on. Only the
    // object passed in is queued.
    std::vector<Entity*> stack{go};
    while (!stack.empty()) {
      Entity* g = stack.back();
      stack.pop_back();
      g->destroyPending_ = true;
      for (auto& c : g->components_) c->destroyPending_ = true;
      for (Transform* c : g->transform_->children()) stack.push_back(c->entity());
    }
  }
  destroyQueue_.emplace_back(obj);
}

// OnDestroy handlers may queue more objects, hence the rounds. What is left after 16 stays queued
// for the next flush.
void Engine::FlushDestroyed() {
  for (int guard = 0; guard < 16 && !destroyQueue_.empty(); ++guard) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : queue)
      if (Object* o = h.get()) DestroyNow(o);
  }
}

void Engine::DestroyNow(Object* obj) {
  if (auto* go = dynamic_cast<Entity*>(obj)) {
    DestroyObjectTree(go);
    return;
  }
  auto* c = static_cast<Component*>(obj);
  Entity* go = c->entity();
  if (Script* mb = c->AsScript()) {
    // OnDisable comes before OnDestroy, and only if OnEnable was sent. The flag is cleared first
    // so the callback cannot be sent twice.
    if (mb->enableCalled_) {
      mb->enableCalled_ = false;
      Guard("OnDisable", mb, [&] { mb->OnDisable(); });
    }
    if (mb->awoken_) Guard("OnDestroy", mb, [&] { mb->OnDestroy(); });
  }
  // Must come before the erase below, which frees the component the listeners are given.
  ForgetComponent(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  go->lookups_.clear();
  MarkLayoutStale(go);
  // The mask is rebuilt from the remaining components, because another one may carry the same kind
  // bit as the one removed.
  go->kinds_ = 0;
  for (auto& rest : list) go->kinds_ |= rest->kinds();
}

namespace {
void CollectTree(Entity* go, std::vector<Entity*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectTree(c->entity(), out);
}
}  // namespace

void Engine::DestroyObjectTree(Entity* go) {
  Handle<Entity> self(go);
  std::vector<Entity*> tree;
  CollectTree(go, tree);
  // Handles, because one script's handler may destroy another script in the tree.
  std::vector<Handle<Script>> mbs;
  for (Entity* g : tree)
    for (auto& c : g->components_)
      if (Script* mb = c->AsScript()) mbs.emplace_back(mb);
  // Every OnDisable in the tree is sent before the first OnDestroy.
  for (auto& h : mbs)
    if (Script* mb = h.get(); mb && mb->enableCalled_) {
      mb->enableCalled_ = false;
      Guard("OnDisable", mb, [&] { mb->OnDisable(); });
    }
  for (auto& h : mbs)
    if (Script* mb = h.get(); mb && mb->awoken_) Guard("OnDestroy", mb, [&] { mb->OnDestroy(); });
  if (!self) return;
  // Handlers may have added or moved children: take the tree as it stands now.
  tree.clear();
  CollectTree(go, tree);
  go->transform_->Detach();
  // Parents come before their children in the list, so walking it backwards frees children first:
  // A, B, C goes as C, B, A.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Entity* g = *it;
    for (auto& c : g->components_) ForgetComponent(c.get());
    objects_.erase(g);
  }
}

void Engine::ForgetComponent(Component* c) {
  c->OnRemoved(*this);
  for (auto& fn : removedListeners_) fn(c);
}

void Engine::ForgetBehaviour(Script* mb) {
  // Entries are nulled rather than erased, since RunUpdates may be walking the list;
  // CompactUpdateLists removes them later.
  for (auto* list : {&behaviours_, &updaters_, &lateUpdaters_}) {
    auto it = std::find(list->begin(), list->end(), mb);
    if (it != list->end()) *it = nullptr;
  }
  // A routine that is running right now is skipped here, because a coroutine may only be destroyed
  // while it is suspended.
  for (auto& r : routines_)
    if (r->ownerKey == mb && !r->running) {
      if (r->h) r->h.destroy();
      r->h = {};
      r->stopped = true;
      *r->done = true;
    }
  for (auto& inv : delayedCalls_)
    if (inv->ownerKey == mb) inv->cancelled = true;
}

void Engine::DestroyAll(Scene* scene) {
  // A copy, because taking a root down changes roots_. An earlier root's handlers may also have
  // removed a later one, so each pointer is looked up in objects_ before it is used.
  std::vector<Entity*> roots = scene->roots_;
  for (Entity* g : roots) g->destroyPending_ = true;
  for (Entity* g : roots)
    if (objects_.count(g)) DestroyObjectTree(g);
}

}  // namespace qm
