// The object model: objects, components joining them, waking, activation, persistence.
#include "platform/EngineCore.h"

#include "platform/Trace.h"
#include "platform/UI.h"

namespace qm {

Entity* Engine::NewObject(std::string name, Transform* parent, bool ui) {
  std::unique_ptr<Entity> go(new Entity(std::move(name)));
  Entity* raw = go.get();
  raw->engine_ = this;
  // Set before attaching, because RootsOf picks the root list from the object's scene.
  raw->scene_ = parent ? parent->entity()->scene_ : activeScene_;
  std::unique_ptr<Transform> t;
  if (ui)
    t = std::make_unique<UiTransform>();
  else
    t = std::make_unique<Transform>();
  t->go_ = raw;
  raw->transform_ = t.get();
  if (ui) raw->ui_ = static_cast<UiTransform*>(t.get());
  // The object owns its transform as its first component; transform_ and ui_ are plain pointers to
  // it.
  raw->components_.push_back(std::move(t));
  objects_.emplace(raw, std::move(go));
  raw->transform_->AttachTo(parent, -1);
  // Copied from the parent without callbacks, as the new object has no scripts yet.
  raw->activeInHierarchy_ = parent ? parent->entity()->activeInHierarchy_ : true;
  return raw;
}

// The kind mask is updated first, so it is already right when OnAdded runs.
void Engine::OnComponentAdded(Component* c) {
  c->entity()->kinds_ |= c->kinds();
  c->OnAdded(*this);
  MarkLayoutStale(c->entity());
}

// A script joins all three lists, whichever callbacks it has; CompactUpdateLists thins them later.
// During a build, waking is put off until EndBuild, so OnCreate can find objects and components
// added after its own.
void Engine::AddBehaviour(Script* mb) {
  behaviours_.push_back(mb);
  updaters_.push_back(mb);
  lateUpdaters_.push_back(mb);
  if (!buildStack_.empty()) {
    mb->pendingWake_ = true;
    buildStack_.back().push_back(mb);
  } else if (mb->entity()->activeInHierarchy_) {
    Wake(mb);
  }
}

// Builds may nest: each has its own list, and EndBuild wakes only the innermost one's scripts.
void Engine::BeginBuild() { buildStack_.emplace_back(); }

void Engine::EndBuild() {
  if (buildStack_.empty()) return;
  auto list = std::move(buildStack_.back());
  // Popped before waking, so scripts that OnCreate adds go to the enclosing build, or wake at once
  // if there is none.
  buildStack_.pop_back();
  for (auto& h : list) {
    Script* mb = h.get();
    if (!mb) continue;
    mb->pendingWake_ = false;
    if (mb->entity()->activeInHierarchy_) Wake(mb);
  }
}

// May be called repeatedly, because flags guard each step: OnCreate runs once in a script's life,
// OnEnable once per switching on, and Start is not queued while already queued or done.
void Engine::Wake(Script* mb) {
  if (!mb->awoken_) {
    mb->awoken_ = true;
    Guard("OnCreate", mb, [&] { mb->OnCreate(); });
  }
  // Checked after OnCreate, which may have disabled the script or hidden its object.
  if (mb->enabled_ && mb->entity()->activeInHierarchy_ && !mb->enableCalled_) {
    mb->enableCalled_ = true;
    Guard("OnEnable", mb, [&] { mb->OnEnable(); });
  }
  // OnEnable may have switched the script off again, which clears enableCalled_, and then no Start
  // is queued.
  if (mb->enableCalled_ && !mb->started_ && !mb->queuedForStart_) {
    mb->queuedForStart_ = true;
    pendingStart_.emplace_back(mb);
  }
}

void Engine::SetActive(Entity* go, bool on) {
  go->activeSelf_ = on;
  Transform* p = go->transform_->parent();
  PropagateActive(go, p ? p->entity()->activeInHierarchy_ : true);
}

void Engine::PropagateActive(Entity* go, bool parentActive) {
  bool now = go->activeSelf_ && parentActive;
  // If this object's state in the tree is unchanged, nothing below it can change either. Switching
  // on a child of a hidden parent gives true && false, so only activeSelf_ changes until the
  // parent is shown.
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  MarkLayoutStale(go);
  Handle<Entity> self(go);
  // Walked by index with the size read anew each time, because a callback may add components and
  // move the storage.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Script* mb = go->components_[i]->AsScript();
    if (!mb) continue;
    if (now) {
      // Scripts of an unfinished build are left for EndBuild to wake.
      if (!mb->pendingWake_) Wake(mb);
    } else if (mb->enableCalled_) {
      mb->enableCalled_ = false;
      Guard("OnDisable", mb, [&] { mb->OnDisable(); });
      // Hiding an object stops its scripts' routines here; SetEnabled makes no such call when a
      // script is disabled.
      StopRoutines(mb, nullptr, nullptr);
    }
    if (!self || go->activeInHierarchy_ != now) return;  // a callback changed the state again
  }
  // A copy, because callbacks may move or destroy children. The check in the loop passes over
  // those that now have another parent.
  std::vector<Transform*> kids = go->transform_->children();
  for (Transform* k : kids) {
    if (!self) return;
    if (k->parent() == go->transform_) PropagateActive(k->entity(), go->activeInHierarchy_);
  }
}

void Engine::SetEnabled(Switchable* b, bool on) {
  b->enabled_ = on;
  MarkLayoutStale(b->entity());
  Script* mb = b->AsScript();
  // A script not yet woken needs only the flag, which Wake reads when its time comes.
  if (!mb || !mb->awoken_ || mb->pendingWake_) return;
  if (on) {
    if (mb->entity()->activeInHierarchy_) Wake(mb);
  } else if (mb->enableCalled_) {
    mb->enableCalled_ = false;
    Guard("OnDisable", mb, [&] { mb->OnDisable(); });
  }
}

void Engine::MarkPersistent(Entity* go) {
  if (go->transform_->parent()) {
    Trace::LogWarning("KeepAcrossScenes only works for root objects: '" + go->name + "'");
    return;
  }
  if (go->scene_ == persistent_.get()) return;
  // Detached while scene_ still names the old scene, and attached again once the whole subtree
  // names the persistent one, so each step works on the matching root list.
  go->transform_->Detach();
  std::vector<Entity*> stack{go};
  while (!stack.empty()) {
    Entity* g = stack.back();
    stack.pop_back();
    g->scene_ = persistent_.get();
    for (Transform* c : g->transform_->children()) stack.push_back(c->entity());
  }
  go->transform_->AttachTo(nullptr, -1);
}

std::vector<Entity*>& Engine::RootsOf(Entity* go) {
  Scene* s = go->scene_ ? go->scene_ : activeScene_;
  return s->roots_;
}

// A subtree moved under a parent in another scene takes over that scene; one moved to the top
// level keeps its own. Callbacks then follow if the new parent changes whether it is active.
void Engine::AfterReparent(Entity* go) {
  Transform* p = go->transform_->parent();
  if (p && p->entity()->scene_ != go->scene_) {
    Scene* s = p->entity()->scene_;
    std::vector<Entity*> stack{go};
    while (!stack.empty()) {
      Entity* g = stack.back();
      stack.pop_back();
      g->scene_ = s;
      for (Transform* c : g->transform_->children()) stack.push_back(c->entity());
    }
  }
  PropagateActive(go, p ? p->entity()->activeInHierarchy_ : true);
}

// Visits parents before children, in sibling order. Pushing in reverse makes the first sibling pop
// first: roots A (with B and C) and D give A, B, C, D. Skipping an inactive object skips
// everything below it, and a false from fn ends the whole walk.
void Engine::ForEachObject(bool includeInactive, const std::function<bool(Entity*)>& fn) const {
  std::vector<Entity*> stack;
  for (Scene* s : loadedScenes()) {
    for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      Entity* g = stack.back();
      stack.pop_back();
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (!fn(g)) return;
      const auto& kids = g->transform_->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->entity());
    }
  }
}

}  // namespace qm
