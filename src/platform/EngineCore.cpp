#include "platform/EngineCore.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Frame3D.h"
#include "platform/Trace.h"
#include "platform/PointerRouter.h"
#include "platform/Http.h"
#include "platform/MainThread.h"
#include "platform/Messages.h"
#include "platform/MotionPlayer.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/UI.h"

namespace qm {

struct Engine::RoutineEntry {
  Handle<Script> owner;
  const Script* ownerKey = nullptr;
  std::string name;
  Routine::Handle h;
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  int64_t suspendFrame = 0;
  bool running = false;
  bool stopped = false;
};

struct Engine::DelayedCall {
  Handle<Script> owner;
  const Script* ownerKey = nullptr;
  std::string name;
  std::function<void()> fn;
  double next = 0;
  double rate = -1;
  int64_t createdFrame = 0;
  bool cancelled = false;
};

namespace {
std::vector<std::function<void()>>& Posted() {
  static std::vector<std::function<void()>> p;
  return p;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) { Posted().push_back(std::move(fn)); }

bool SendMessageTo(const std::string& objectName, const std::string& method, const std::string& argument) {
  Entity* go = Entity::Find(objectName);
  if (!go) return false;
  bool taken = false;
  std::vector<Handle<Component>> comps;
  for (auto& c : go->components()) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (auto* r = dynamic_cast<IMessageReceiver*>(h.get())) taken = r->OnMessage(method, argument) || taken;
  return taken;
}

namespace detail {
double GameTimeNow() { return Time::time; }
double RealTimeNow() { return Time::realtimeSinceStartup; }
}  // namespace detail

Engine::Engine(Backend& backend)
    : backend_(backend), eventSystem_(std::make_unique<PointerRouter>()), tweens_(std::make_unique<TweenManager>()) {
  if (current_) throw std::logic_error("only one engine may run at a time");
  current_ = this;
  Time::timeScale = 1.0f;
  Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
  Time::time = Time::unscaledTime = Time::realtimeSinceStartup = 0.0;
  Time::frameCount = 0;
  input_.held.assign(static_cast<size_t>(KeyCode::Count), 0);
  input_.down = input_.up = input_.held;
  scene_ = std::make_unique<Scene>();
  scene_->loaded_ = true;
  activeScene_ = scene_.get();
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "KeepAcrossScenes";
  persistent_->loaded_ = true;
  detail::Reset3D();
}

Engine::~Engine() {
  tearingDown_ = true;
  pendingLoad_.clear();
  pendingAsync_.reset();
  // Objects made by OnDestroy handlers are taken down in the next round.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    DestroyAll(scene_.get());
    DestroyAll(persistent_.get());
  }
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
  objects_.clear();
  current_ = nullptr;
}

Engine& Engine::Get() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

std::vector<Scene*> Engine::loadedScenes() const { return {scene_.get(), persistent_.get()}; }

void Engine::ReportException(const char* what, const Component* c, const char* message) {
  ++exceptionCount_;
  std::string line = std::string("Exception in ") + what;
  if (c && c->entity()) line += " of '" + c->entity()->name + "'";
  line += ": ";
  line += message;
  Trace::LogException(line);
  if (rethrowExceptions) throw std::runtime_error(line);
}

// --- objects ---

Entity* Engine::NewObject(std::string name, Transform* parent, bool ui) {
  std::unique_ptr<Entity> go(new Entity(std::move(name)));
  Entity* raw = go.get();
  raw->scene_ = parent ? parent->entity()->scene_ : activeScene_;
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
  raw->activeInHierarchy_ = parent ? parent->entity()->activeInHierarchy_ : true;
  return raw;
}

namespace {
unsigned KindOf(const Component* c) {
  unsigned k = 0;
  if (dynamic_cast<const Layout*>(c)) k |= Entity::kLayoutGroup;
  if (dynamic_cast<const FitToContent*>(c)) k |= Entity::kSizeFitter;
  if (dynamic_cast<const Graphic*>(c)) k |= Entity::kGraphic;
  if (dynamic_cast<const AlphaGroup*>(c)) k |= Entity::kCanvasGroup;
  if (dynamic_cast<const Mask*>(c)) k |= Entity::kMask;
  if (dynamic_cast<const Canvas*>(c)) k |= Entity::kCanvas;
  return k;
}
}  // namespace

void Engine::OnComponentAdded(Component* c) {
  c->entity()->kinds_ |= KindOf(c);
  MarkLayoutStale(c->entity());
  if (auto* a = dynamic_cast<AudioSource*>(c)) audioSources.push_back(a);
  auto* mb = dynamic_cast<Script*>(c);
  if (!mb) return;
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

void Engine::BeginBuild() { buildStack_.emplace_back(); }

void Engine::EndBuild() {
  if (buildStack_.empty()) return;
  auto list = std::move(buildStack_.back());
  buildStack_.pop_back();
  for (auto& h : list) {
    Script* mb = h.get();
    if (!mb) continue;
    mb->pendingWake_ = false;
    if (mb->entity()->activeInHierarchy_) Wake(mb);
  }
}

void Engine::Wake(Script* mb) {
  if (!mb->awoken_) {
    mb->awoken_ = true;
    Guard("OnCreate", mb, [&] { mb->OnCreate(); });
  }
  if (mb->enabled_ && mb->entity()->activeInHierarchy_ && !mb->enableCalled_) {
    mb->enableCalled_ = true;
    Guard("OnEnable", mb, [&] { mb->OnEnable(); });
  }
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
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  MarkLayoutStale(go);
  Handle<Entity> self(go);
  for (size_t i = 0; i < go->components_.size(); ++i) {
    auto* mb = dynamic_cast<Script*>(go->components_[i].get());
    if (!mb) continue;
    if (now) {
      if (!mb->pendingWake_) Wake(mb);
    } else if (mb->enableCalled_) {
      mb->enableCalled_ = false;
      Guard("OnDisable", mb, [&] { mb->OnDisable(); });
      StopRoutines(mb, nullptr, nullptr);
    }
    if (!self || go->activeInHierarchy_ != now) return;  // a callback changed the state again
  }
  std::vector<Transform*> kids = go->transform_->children();
  for (Transform* k : kids) {
    if (!self) return;
    if (k->parent() == go->transform_) PropagateActive(k->entity(), go->activeInHierarchy_);
  }
}

void Engine::SetEnabled(Switchable* b, bool on) {
  b->enabled_ = on;
  MarkLayoutStale(b->entity());
  auto* mb = dynamic_cast<Script*>(b);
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

// --- destruction ---

void Engine::Destroy(Object* obj, double delay) {
  if (!obj) return;
  if (delay > 0) {
    delayedDestroy_.push_back({Handle<Object>(obj), Time::time + delay});
    return;
  }
  if (dynamic_cast<Transform*>(obj)) {
    Trace::LogError("Destroying a transform is not allowed; destroy its object instead");
    return;
  }
  if (obj->destroyPending_) return;
  obj->destroyPending_ = true;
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
  if (auto* mb = dynamic_cast<Script*>(c)) {
    if (mb->enableCalled_) {
      mb->enableCalled_ = false;
      Guard("OnDisable", mb, [&] { mb->OnDisable(); });
    }
    if (mb->awoken_) Guard("OnDestroy", mb, [&] { mb->OnDestroy(); });
  }
  ForgetComponent(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  go->lookups_.clear();
  MarkLayoutStale(go);
  go->kinds_ = 0;
  for (auto& rest : list) go->kinds_ |= KindOf(rest.get());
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
  std::vector<Handle<Script>> mbs;
  for (Entity* g : tree)
    for (auto& c : g->components_)
      if (auto* mb = dynamic_cast<Script*>(c.get())) mbs.emplace_back(mb);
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
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Entity* g = *it;
    for (auto& c : g->components_) ForgetComponent(c.get());
    objects_.erase(g);
  }
}

void Engine::ForgetComponent(Component* c) {
  if (auto* a = dynamic_cast<AudioSource*>(c)) {
    auto it = std::find(audioSources.begin(), audioSources.end(), a);
    if (it != audioSources.end()) {
      audioSources.erase(it);
      backend_.StopAudio(a->GetInstanceID());
    }
  }
  tweens_->KillTarget(c, false);
  auto* mb = dynamic_cast<Script*>(c);
  if (!mb) return;
  for (auto* list : {&behaviours_, &updaters_, &lateUpdaters_}) {
    auto it = std::find(list->begin(), list->end(), mb);
    if (it != list->end()) *it = nullptr;
  }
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
  std::vector<Entity*> roots = scene->roots_;
  for (Entity* g : roots) g->destroyPending_ = true;
  for (Entity* g : roots)
    if (objects_.count(g)) DestroyObjectTree(g);
}

// --- frame ---

void Engine::Step() {
  FrameInput in;
  FrameEvents ev;
  double dt = backend_.BeginFrame(in, ev);
  if (dt < 0) dt = 0;
  Time::unscaledDeltaTime = static_cast<float>(dt);
  Time::deltaTime = static_cast<float>(dt * Time::timeScale);
  Time::time += static_cast<double>(Time::deltaTime);
  Time::unscaledTime += dt;
  Time::realtimeSinceStartup += dt;
  ++Time::frameCount;

  std::fill(input_.down.begin(), input_.down.end(), 0);
  std::fill(input_.up.begin(), input_.up.end(), 0);
  for (const KeyEvent& k : in.keys) {
    auto i = static_cast<size_t>(k.key);
    if (i >= input_.held.size()) continue;
    if (k.down) {
      if (!input_.held[i]) input_.down[i] = 1;
      input_.held[i] = 1;
    } else {
      if (input_.held[i]) input_.up[i] = 1;
      input_.held[i] = 0;
    }
  }
  input_.touches = std::move(in.touches);
  input_.acceleration = in.acceleration;
  for (const Touch& t : input_.touches)
    if (t.fingerId == 0) input_.pointer = t.position;

  if (ev.focus) SendFocus(*ev.focus);

  RunStarts();
  detail::RunFixedSteps();
  eventSystem_->Process(input_.touches);
  RunUpdates(false);
  RunRoutines(false);
  RunDelayedCalls();
  detail::PollHttp();
  if (!Posted().empty()) {
    auto work = std::move(Posted());
    Posted().clear();
    for (auto& fn : work) Guard("posted work", nullptr, fn);
  }
  tweens_->Update();
  detail::RunNavigation();
  MotionPlayer::AdvanceAll(Time::deltaTime);
  RunUpdates(true);

  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (!delayedDestroy_[i].target) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (Time::time >= delayedDestroy_[i].at - 1e-9) {
      Object* o = delayedDestroy_[i].target.get();
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
      Destroy(o, 0);
    } else {
      ++i;
    }
  }

  LayoutPass();
  backend_.Present(*this);
  RunRoutines(true);
  FlushDestroyed();
  ProcessSceneLoad();
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](Script* mb) { return !mb || mb->noUpdate_; }),
                  updaters_.end());
  lateUpdaters_.erase(std::remove_if(lateUpdaters_.begin(), lateUpdaters_.end(),
                                     [](Script* mb) { return !mb || mb->noAfterUpdate_; }),
                      lateUpdaters_.end());

  if (ev.quit) quitRequested_ = true;
  if (quitRequested_ && !quitSent_) SendQuit();
}

void Engine::RunStarts() {
  auto list = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& h : list) {
    Script* mb = h.get();
    if (!mb || mb->started_) continue;
    if (mb->enabled_ && mb->entity()->activeInHierarchy_ && !mb->destroyPending()) {
      mb->started_ = true;
      mb->queuedForStart_ = false;
      Guard("Start", mb, [&] { mb->Start(); });
    } else {
      pendingStart_.push_back(h);
    }
  }
}

void Engine::RunUpdates(bool late) {
  std::vector<Script*>& list = late ? lateUpdaters_ : updaters_;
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

void Engine::DeliverToBehaviours(const std::function<void(Script*)>& fn) {
  std::vector<Handle<Script>> list;
  list.reserve(behaviours_.size());
  for (Script* mb : behaviours_)
    if (mb) list.emplace_back(mb);
  for (auto& h : list) {
    Script* mb = h.get();
    if (mb && mb->awoken_ && mb->enabled_ && mb->entity()->activeInHierarchy_) fn(mb);
  }
}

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

// --- routines ---

RoutineHandle Engine::StartRoutine(Script* owner, const std::string& name, Routine r) {
  if (!r) return {};
  if (!owner->entity()->activeInHierarchy_) {
    Trace::LogError("RoutineHandle '" + name + "' couldn't be started because the game object '" +
                    owner->entity()->name + "' is inactive");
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
  ResumeRoutine(*raw);
  return RoutineHandle(done);
}

void Engine::ResumeRoutine(RoutineEntry& e) {
  e.running = true;
  e.h.resume();
  e.running = false;
  e.suspendFrame = Time::frameCount;
  auto& pr = e.h.promise();
  if (pr.error) {
    std::exception_ptr err = pr.error;
    pr.error = nullptr;
    e.stopped = true;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      ReportException(("routine " + e.name).c_str(), e.owner.get(), ex.what());
    } catch (...) {
      ReportException(("routine " + e.name).c_str(), e.owner.get(), "unknown exception");
    }
  }
  if (e.h.done()) e.stopped = true;
  if (e.stopped) *e.done = true;
}

void Engine::StopRoutines(Script* owner, const std::string* name, const RoutineHandle* which) {
  for (auto& r : routines_) {
    if (r->stopped || r->ownerKey != owner) continue;
    if (name && r->name != *name) continue;
    if (which && r->done != which->done_) continue;
    r->stopped = true;
    *r->done = true;
  }
}

bool Engine::IsRoutineRunning(const Script* owner, const std::string& name) const {
  for (auto& r : routines_)
    if (!r->stopped && r->ownerKey == owner && r->name == name) return true;
  return false;
}

size_t Engine::runningRoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += r->stopped ? 0 : 1;
  return n;
}

void Engine::RunRoutines(bool endOfFrame) {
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
    bool later = Time::frameCount > e->suspendFrame;
    bool ready = false;
    if (endOfFrame) {
      ready = w.kind == WaitKind::EndOfFrame;
    } else {
      switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = later; break;
        case WaitKind::GameSeconds: ready = later && Time::time >= w.until - 1e-6; break;
        case WaitKind::RealSeconds: ready = later && Time::realtimeSinceStartup >= w.until - 1e-6; break;
        case WaitKind::Until: {
          bool ok = false;
          Guard("routine condition", e->owner.get(), [&] { ok = later && w.pred && w.pred(); });
          ready = ok;
          break;
        }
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

void Engine::AddDelayedCall(Script* owner, const std::string& name, std::function<void()> fn, double delay,
                       double rate) {
  auto e = std::make_unique<DelayedCall>();
  e->owner = owner;
  e->ownerKey = owner;
  e->name = name;
  e->fn = std::move(fn);
  e->next = Time::time + std::max(0.0, delay);
  e->rate = rate;
  e->createdFrame = Time::frameCount;
  delayedCalls_.push_back(std::move(e));
}

void Engine::CancelDelayedCalls(Script* owner, const std::string* name) {
  for (auto& e : delayedCalls_)
    if (e->ownerKey == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool Engine::IsCallPending(const Script* owner, const std::string& name) const {
  for (auto& e : delayedCalls_)
    if (!e->cancelled && e->ownerKey == owner && e->name == name) return true;
  return false;
}

void Engine::RunDelayedCalls() {
  size_t n = delayedCalls_.size();
  for (size_t i = 0; i < n; ++i) {
    DelayedCall* e = delayedCalls_[i].get();
    if (e->cancelled) continue;
    if (!e->owner) {
      e->cancelled = true;
      continue;
    }
    if (Time::frameCount <= e->createdFrame || Time::time < e->next - 1e-6) continue;
    if (e->rate > 0)
      e->next += e->rate;
    else
      e->cancelled = true;
    auto fn = e->fn;
    Guard(("invoke " + e->name).c_str(), e->owner.get(), fn);
  }
  delayedCalls_.erase(std::remove_if(delayedCalls_.begin(), delayedCalls_.end(), [](auto& e) { return e->cancelled; }),
                 delayedCalls_.end());
}

// --- scenes ---

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Trace::LogError("Scene '" + name + "' couldn't be loaded: no such scene");
    return;
  }
  pendingLoad_ = name;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    Trace::LogError("Scene '" + name + "' couldn't be loaded: no such scene");
    return nullptr;
  }
  pendingAsync_ = std::make_unique<PendingAsync>(PendingAsync{name, std::make_shared<SceneLoad>()});
  return pendingAsync_->op;
}

void Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Trace::LogError("Scene '" + name + "' couldn't be loaded: no such scene");
    return;
  }
  pendingLoad_.clear();
  pendingAsync_.reset();
  SwitchScene(name);
}

void Engine::ProcessSceneLoad() {
  if (!pendingLoad_.empty()) {
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    pendingAsync_.reset();
    SwitchScene(name);
    return;
  }
  if (!pendingAsync_) return;
  SceneLoad& op = *pendingAsync_->op;
  if (op.progress < 0.9f) {
    op.progress = std::min(0.9f, op.progress + 0.9f / static_cast<float>(std::max(1, backgroundLoadFrames)));
  } else if (op.allowSceneActivation) {
    auto pending = std::move(pendingAsync_);
    SwitchScene(pending->name);
    pending->op->progress = 1.0f;
    pending->op->isDone = true;
  }
}

void Engine::SwitchScene(const std::string& name) {
  FlushDestroyed();
  for (int round = 0; round < 8 && !scene_->roots_.empty(); ++round) DestroyAll(scene_.get());
  scene_ = std::make_unique<Scene>();
  scene_->name_ = name;
  scene_->loaded_ = true;
  activeScene_ = scene_.get();
  auto builder = sceneBuilders_[name];
  BeginBuild();
  Guard(("building scene " + name).c_str(), nullptr, [&] { builder(); });
  EndBuild();
}

}  // namespace qm
