/*
 * Owns all objects and the two scenes they belong to, the current one and the one kept across
 * loads. Destruction has two stages: Destroy marks and queues, and FlushDestroyed later takes the
 * queued objects down. Scripts hear OnDisable and OnDestroy while their whole tree still exists,
 * and only then are components forgotten and memory freed. Those handlers can create, move or
 * destroy objects, which is why the code here works on copies and handles and in limited rounds.
 */
#include "platform/core/ObjectStore.h"

#include <algorithm>

#include "platform/core/Lifecycle.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"

namespace qm {

namespace {
// Lists parents before their children; DestroyObjectTree walks the list backwards to delete
// children first.
void CollectTree(Entity* go, std::vector<Entity*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) CollectTree(c->entity(), out);
}
}  // namespace

std::unique_ptr<Scene> Engine::ObjectStore::NewScene(std::string name) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->loaded_ = true;
  return s;
}

// Changes only the scene pointers, not the scenes' root lists, which stay the caller's task.
void Engine::ObjectStore::MoveTree(Entity* go, Scene* s) {
  std::vector<Entity*> stack{go};
  while (!stack.empty()) {
    Entity* g = stack.back();
    stack.pop_back();
    g->scene_ = s;
    for (Transform* c : g->transform_->children()) stack.push_back(c->entity());
  }
}

Engine::ObjectStore::ObjectStore(Engine& engine, Lifecycle& lifecycle)
    : engine_(engine), lifecycle_(lifecycle), scene_(NewScene("")), persistent_(NewScene("KeepAcrossScenes")) {}

Engine::ObjectStore::~ObjectStore() = default;

// Empties the destroy queue first, then clears the current scene, leaving the kept one alone.
// OnDestroy handlers may create new roots, hence the repeats; eight rounds keep a handler that
// always makes another from looping forever.
void Engine::ObjectStore::ReplaceScene(const std::string& name) {
  FlushDestroyed();
  for (int round = 0; round < 8 && !scene_->roots_.empty(); ++round) DestroyAll(scene_.get());
  scene_ = NewScene(name);
}

// The transform is the first component, and for UI objects `ui_` points to that same transform.
// Engine, scene, transform and ownership are in place before AttachTo puts the object in the tree.
// A child starts in its parent's scene and with its parent's visibility.
Entity* Engine::ObjectStore::NewObject(std::string name, Transform* parent, bool ui) {
  std::unique_ptr<Entity> go(new Entity(std::move(name)));
  Entity* raw = go.get();
  raw->engine_ = &engine_;
  raw->scene_ = parent ? parent->entity()->scene_ : scene_.get();
  std::unique_ptr<Transform> t;
  if (ui)
    t = std::make_unique<UiTransform>();
  else
    t = std::make_unique<Transform>();
  t->go_ = raw;
  raw->transform_ = t.get();
  if (ui) raw->ui_ = static_cast<UiTransform*>(t.get());
  raw->components_.push_back(std::move(t));
  objects_.emplace(raw, std::move(go));
  raw->transform_->AttachTo(parent, -1);
  raw->shownInTree_ = parent ? parent->entity()->shownInTree_ : true;
  return raw;
}

void Engine::ObjectStore::OnComponentAdded(Component* c) {
  c->entity()->kinds_ |= c->kinds();
  c->OnAdded(engine_);
  MarkLayoutStale(c->entity());
}

void Engine::ObjectStore::KeepAcrossScenes(Entity* go) {
  if (go->transform_->parent()) {
    Trace::LogWarning("KeepAcrossScenes only works for root objects: '" + go->name + "'");
    return;
  }
  if (go->scene_ == persistent_.get()) return;
  // RootsOf picks a root list by the object's scene, so leave the tree while the old scene is
  // still set and join again once the new one is.
  go->transform_->Detach();
  MoveTree(go, persistent_.get());
  go->transform_->AttachTo(nullptr, -1);
}

std::vector<Entity*>& Engine::ObjectStore::RootsOf(Entity* go) {
  Scene* s = go->scene_ ? go->scene_ : scene_.get();
  return s->roots_;
}

void Engine::ObjectStore::AfterReparent(Entity* go) {
  Transform* p = go->transform_->parent();
  // An object that becomes a root keeps the scene it was in.
  if (p && p->entity()->scene_ != go->scene_) MoveTree(go, p->entity()->scene_);
  lifecycle_.PropagateShown(go, p ? p->entity()->shownInTree_ : true);
}

// Visits parents before children and siblings in order; pushing them in reverse makes the first
// one pop first. `fn` returning false ends the walk for both scenes. The stack holds raw pointers,
// so `fn` must not delete objects at once; Destroy, which only marks, is fine.
void Engine::ObjectStore::ForEachObject(bool includeHidden, const std::function<bool(Entity*)>& fn) const {
  std::vector<Entity*> stack;
  for (Scene* s : loadedScenes()) {
    for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      Entity* g = stack.back();
      stack.pop_back();
      // Skipping here also leaves out everything below the hidden object.
      if (!includeHidden && !g->shownInTree_) continue;
      if (!fn(g)) return;
      const auto& kids = g->transform_->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->entity());
    }
  }
}

// `i` advances only when an entry stays, since erasing moves the next one into its place. The 1e-9
// slack lets a clock that falls short by rounding still count as due.
void Engine::ObjectStore::RunTimedDestroys() {
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (!delayedDestroy_[i].target) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (engine_.clock().elapsed >= delayedDestroy_[i].at - 1e-9) {
      Object* o = delayedDestroy_[i].target.get();
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
      Destroy(o, 0);
    } else {
      ++i;
    }
  }
}

// A delayed request is only noted: the object is not marked as pending until its time comes. A
// delay of zero or less takes effect in this call.
void Engine::ObjectStore::Destroy(Object* obj, double delay) {
  if (!obj) return;
  if (delay > 0) {
    delayedDestroy_.push_back({Handle<Object>(obj), engine_.clock().elapsed + delay});
    return;
  }
  if (dynamic_cast<Transform*>(obj)) {
    Trace::LogError("Destroying a transform is not allowed; destroy its object instead");
    return;
  }
  // Already marked, by itself or through a parent, so it is not queued twice.
  if (obj->destroyPending_) return;
  obj->destroyPending_ = true;
  // The whole subtree is marked at once, but only its top is queued, because DestroyObjectTree
  // takes the rest down with it.
  if (auto* go = dynamic_cast<Entity*>(obj)) {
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

void Engine::ObjectStore::FlushDestroyed() {
  for (int guard = 0; guard < 16 && !destroyQueue_.empty(); ++guard) {
    // Handlers run below may call Destroy, so the queue is moved out and new entries wait for the
    // next round. After 16 rounds the rest stays queued for the next flush. A handle reads null if
    // its target already went with another tree.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : queue)
      if (Object* o = h.get()) DestroyNow(o);
  }
}

void Engine::ObjectStore::DestroyNow(Object* obj) {
  if (auto* go = dynamic_cast<Entity*>(obj)) {
    DestroyObjectTree(go);
    return;
  }
  // Transforms were turned away in Destroy, so what remains here is an ordinary component.
  auto* c = static_cast<Component*>(obj);
  Entity* go = c->entity();
  if (Script* mb = c->AsScript()) {
    lifecycle_.SendDisable(mb);
    lifecycle_.SendDestroy(mb);
  }
  ForgetComponent(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  go->lookups_.clear();
  MarkLayoutStale(go);
  // Rebuilt from the remaining components, as another one may share a kind with the one removed;
  // just clearing its bits would lose that.
  go->kinds_ = 0;
  for (auto& rest : list) go->kinds_ |= rest->kinds();
}

void Engine::ObjectStore::DestroyObjectTree(Entity* go) {
  Handle<Entity> self(go);
  std::vector<Entity*> tree;
  CollectTree(go, tree);
  // Every script is disabled before the first one gets OnDestroy. Handles skip those that
  // disappear in between.
  std::vector<Handle<Script>> mbs;
  for (Entity* g : tree)
    for (auto& c : g->components_)
      if (Script* mb = c->AsScript()) mbs.emplace_back(mb);
  for (auto& h : mbs)
    if (Script* mb = h.get()) lifecycle_.SendDisable(mb);
  for (auto& h : mbs)
    if (Script* mb = h.get()) lifecycle_.SendDestroy(mb);
  // A handler may have had this very object deleted; `go` would then dangle.
  if (!self) return;
  // Handlers may have added or moved children: take the tree as it stands now.
  tree.clear();
  CollectTree(go, tree);
  go->transform_->Detach();
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Entity* g = *it;
    // Runs while the object and its components still exist, as the erase below frees them.
    for (auto& c : g->components_) ForgetComponent(c.get());
    objects_.erase(g);
  }
}

// The component is still alive for its own OnRemoved and for the listeners, but they must not keep
// the pointer.
void Engine::ObjectStore::ForgetComponent(Component* c) {
  c->OnRemoved(engine_);
  for (auto& fn : removedListeners_) fn(c);
}

void Engine::ObjectStore::DestroyAll(Scene* scene) {
  // A copy, because taking a tree down changes the scene's root list. A handler may also delete
  // another root, so each pointer is looked up in objects_ before it is used.
  std::vector<Entity*> roots = scene->roots_;
  for (Entity* g : roots) g->destroyPending_ = true;
  for (Entity* g : roots)
    if (objects_.count(g)) DestroyObjectTree(g);
}

void Engine::ObjectStore::DestroyAllScenes() {
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    DestroyAll(scene_.get());
    DestroyAll(persistent_.get());
  }
}

// Sends no OnDisable or OnDestroy and informs no listeners.
void Engine::ObjectStore::DeleteRemaining() { objects_.clear(); }

}  // namespace qm
