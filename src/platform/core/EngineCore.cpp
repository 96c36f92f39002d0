/*
 * Assembles the engine and runs its frames as a walk over ordered phases. The constructor builds
 * the parts and fills the frame loop with named steps, the core's first and then the subsystems';
 * Step runs them phase by phase. Time and input come in from the backend through ReadInput, and
 * the finished frame data goes back to it in the Present phase. The short methods lower down hand
 * their call to the scheduler, lifecycle, object store or scene switcher. A single engine is
 * reachable through current_, which the static facades depend on.
 */
#include "platform/core/EngineCore.h"

#include <algorithm>

#include "platform/core/Sound.h"
#include "platform/io/Http.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/MainThread.h"
#include "platform/core/ObjectStore.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneSwitcher.h"
#include "platform/core/Time.h"
#include "platform/io/Trace.h"
#include "platform/world/Tween.h"
#include "platform/world/WorldSystems.h"

namespace qm {

namespace detail {
double GameTimeNow() { return Time::Elapsed(); }
double RealTimeNow() { return Time::RealElapsed(); }
}  // namespace detail

void MainThread::Post(std::function<void()> fn) { Engine::Get().Post(std::move(fn)); }

namespace {
// Finished HTTP transfers hand their answers over in the Routines phase.
class HttpPolling final : public Subsystem {
 public:
  void AddSteps(FrameLoop& loop) override { loop.Add(Phase::Routines, "http", [] { detail::PollHttp(); }); }
};
}  // namespace

// Each part takes references to parts built before it. Members are built in the order the header
// declares them, so moving those declarations would dereference a pointer that is not set yet.
Engine::Engine(Backend& backend)
    : backend_(backend),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      lifecycle_(std::make_unique<Lifecycle>(*this, *routines_)),
      objects_(std::make_unique<ObjectStore>(*this, *lifecycle_)),
      scenes_(std::make_unique<SceneSwitcher>(*this, *objects_, *lifecycle_)) {
  // Thrown before current_ is touched. The destructor does not run for a half-built engine, so the
  // one already running stays registered.
  if (current_) throw std::logic_error("only one engine may run at a time");
  current_ = this;
  RunState::ClearAll();
  // All three key tables get the same length, so the single range check in ReadInput covers them
  // all.
  input_.held.assign(static_cast<size_t>(KeyCode::Count), 0);
  input_.down = input_.up = input_.held;

  // The core's steps, then the subsystems': within a phase they run in this order.
  AddCoreSteps();
  // subsystems_ owns the subsystem; this pointer and the ones for tweens and sounds only borrow
  // it.
  interface_ = &AddSubsystem(std::make_unique<InterfaceSystem>(*this));
  tweens_ = &AddSubsystem(std::make_unique<TweenSystem>());
  AddSubsystem(std::make_unique<PhysicsSystem>());
  AddSubsystem(std::make_unique<AnimationSystem>());
  AddSubsystem(std::make_unique<WorldViewSystem>(*this));
  audio_ = &AddSubsystem(std::make_unique<SoundSystem>(*this));
  AddSubsystem(std::make_unique<HttpPolling>());
  // Added after the HTTP step, so work that an answer's handler posts still runs in the same
  // frame.
  frame_.Add(Phase::Routines, "posted work", [this] { RunPosted(); });
  frame_.Add(Phase::Present, "backend", [this] { backend_.Present(frameData_); });
  // Stops the tweens of a component as it leaves, so that none goes on writing to a deleted
  // target.
  OnAnyComponentRemoved([this](Component* c) { tweens_->StopTarget(c, false); });
}

void Engine::AddCoreSteps() {
  frame_.Add(Phase::Input, "time and input", [this] { ReadInput(); });
  frame_.Add(Phase::Start, "Start", [this] { lifecycle_->RunStarts(); });
  // The flag tells the two passes apart: false for Update, true for AfterUpdate. RunRoutines is
  // split the same way, with true at the end of the frame.
  frame_.Add(Phase::Update, "Update", [this] { lifecycle_->RunUpdates(false); });
  frame_.Add(Phase::Routines, "routines", [this] { routines_->RunRoutines(false); });
  frame_.Add(Phase::Routines, "delayed calls", [this] { routines_->RunDelayedCalls(); });
  frame_.Add(Phase::AfterUpdate, "AfterUpdate", [this] { lifecycle_->RunUpdates(true); });
  frame_.Add(Phase::AfterUpdate, "timed destruction", [this] { objects_->RunTimedDestroys(); });
  frame_.Add(Phase::EndOfFrame, "routines", [this] { routines_->RunRoutines(true); });
  frame_.Add(Phase::Destruction, "destroyed objects", [this] { objects_->FlushDestroyed(); });
  // The frame count is read at each run of the step, so a change applies from the next frame on.
  frame_.Add(Phase::SceneSwitch, "scene load", [this] { scenes_->ProcessSceneLoad(backgroundLoadFrames); });
  frame_.Add(Phase::SceneSwitch, "lists and quit", [this] {
    lifecycle_->CompactUpdateLists();
    // events_ is emptied every frame, so the request is kept in its own flag. quitSent() stops the
    // quit callbacks from being sent again in later frames.
    if (events_.quit) quitRequested_ = true;
    if (quitRequested_ && !lifecycle_->quitSent()) SendQuit();
  });
}

// current_ stays set until the last line, because OnDestroy handlers may call the static facades.
// The members go after this body in reverse order of declaration, so the subsystems outlive the
// four parts.
Engine::~Engine() {
  // Goes first, so that no pending load brings in a new scene during the teardown.
  scenes_->CancelLoads();
  // Objects made by OnDestroy handlers are taken down in the next round.
  objects_->DestroyAllScenes();
  // Routines go while the remaining objects still exist, since their suspended locals may refer to
  // them.
  routines_->DestroyRoutines();
  objects_->DeleteRemaining();
  RunState::ClearAll();
  current_ = nullptr;
}

Engine& Engine::Get() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

void Engine::ReportException(const char* what, const Component* c, const char* message) {
  ++exceptionCount_;
  std::string line = std::string("Exception in ") + what;
  // The owner's name is added only if there is one: posted work has none and gives "Exception in
  // posted work: unknown exception".
  if (c && c->entity()) line += " of '" + c->entity()->name + "'";
  line += ": ";
  line += message;
  Trace::LogException(line);
  // The new exception carries the full line but not the original type. Guard calls this from
  // inside a catch block, so its other handlers do not catch it again.
  if (rethrowExceptions) throw std::runtime_error(line);
}

void Engine::Step() {
  // The numeric order of Phase is the order of the frame.
  for (int p = 0; p < kPhaseCount; ++p) frame_.RunPhase(static_cast<Phase>(p));
}

void Engine::ReadInput() {
  FrameInput in;
  // Emptied first, so that a focus change or quit from the last frame is not handled twice.
  events_ = {};
  double dt = backend_.BeginFrame(in, events_);
  // Comes before the focus callbacks below, so they already see the new frame's time.
  clock_.Advance(dt);

  std::fill(input_.down.begin(), input_.down.end(), 0);
  std::fill(input_.up.begin(), input_.up.end(), 0);
  // Down and up mark changes, held the state after the last event. A key pressed and released
  // within one frame ends with down 1, up 1 and held 0; a repeated press of a held key sets no new
  // down.
  for (const KeyEvent& k : in.keys) {
    auto i = static_cast<size_t>(k.key);
    // Skips codes outside the tables; a negative code becomes a huge index and is skipped too.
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
  input_.wheel = in.wheel;
  // Without a touch of finger 0 the pointer keeps its last position.
  for (const Touch& t : input_.touches)
    if (t.fingerId == 0) input_.pointer = t.position;

  // Tests whether a change was reported, not its value, so a lost focus (false) is sent as well.
  if (events_.focus) SendFocus(*events_.focus);
}

void Engine::RunPosted() {
  if (posted_.empty()) return;
  // The list is taken out before it runs. A function that posts more work then adds to a fresh
  // list, which waits for the next frame, and does not grow the vector being walked.
  auto work = std::move(posted_);
  posted_.clear();
  // Each function is guarded on its own, so one that throws does not stop the rest unless
  // rethrowExceptions is set.
  for (auto& fn : work) Guard("posted work", nullptr, fn);
}

PointerRouter& Engine::pointers() { return interface_->pointers(); }
void Engine::OnAnyComponentRemoved(std::function<void(Component*)> fn) { objects_->OnAnyComponentRemoved(std::move(fn)); }

// The face's calls, each to the part that does it.

void Engine::SendFocus(bool focus) { lifecycle_->SendFocus(focus); }
void Engine::SendQuit() { lifecycle_->SendQuit(); }
bool Engine::hasFocus() const { return lifecycle_->hasFocus(); }

// The part classes are only declared in EngineCore.h, so calls to them have to be defined here,
// where their headers are included.
Scene* Engine::currentScene() const { return objects_->currentScene(); }
Scene* Engine::keptScene() const { return objects_->keptScene(); }
std::vector<Scene*> Engine::loadedScenes() const { return objects_->loadedScenes(); }
void Engine::RegisterScene(const std::string& name, SceneLoader::Builder b) { scenes_->RegisterScene(name, std::move(b)); }
bool Engine::HasScene(const std::string& name) const { return scenes_->HasScene(name); }
std::vector<std::string> Engine::sceneNames() const { return scenes_->sceneNames(); }
void Engine::LoadScene(const std::string& name) { scenes_->LoadScene(name); }
void Engine::LoadSceneNow(const std::string& name) { scenes_->LoadSceneNow(name); }
std::shared_ptr<SceneLoad> Engine::LoadSceneInBackground(const std::string& name) { return scenes_->LoadSceneInBackground(name); }

void Engine::BeginBuild() { lifecycle_->BeginBuild(); }
void Engine::EndBuild() { lifecycle_->EndBuild(); }
Entity* Engine::NewObject(std::string name, Transform* parent, bool ui) {
  return objects_->NewObject(std::move(name), parent, ui);
}
void Engine::OnComponentAdded(Component* c) { objects_->OnComponentAdded(c); }
void Engine::AddBehaviour(Script* mb) { lifecycle_->AddBehaviour(mb); }
// Both the lifecycle and the scheduler keep track of scripts, so a script that goes away must be
// dropped from both.
void Engine::ForgetBehaviour(Script* mb) {
  lifecycle_->ForgetBehaviour(mb);
  routines_->ForgetOwner(mb);
}
void Engine::SetShown(Entity* go, bool on) { lifecycle_->SetShown(go, on); }
void Engine::SetEnabled(Switchable* b, bool on) { lifecycle_->SetEnabled(b, on); }
void Engine::Destroy(Object* obj, double delay) { objects_->Destroy(obj, delay); }
void Engine::KeepAcrossScenes(Entity* go) { objects_->KeepAcrossScenes(go); }
void Engine::AfterReparent(Entity* go) { objects_->AfterReparent(go); }
std::vector<Entity*>& Engine::RootsOf(Entity* go) { return objects_->RootsOf(go); }
void Engine::ForEachObject(bool includeHidden, const std::function<bool(Entity*)>& fn) const {
  objects_->ForEachObject(includeHidden, fn);
}
size_t Engine::objectCount() const { return objects_->objectCount(); }

// The routine is moved into the scheduler; the caller follows it through the returned handle.
RoutineHandle Engine::StartRoutine(Script* owner, const std::string& name, Routine r) {
  return routines_->StartRoutine(owner, name, std::move(r));
}
void Engine::StopRoutines(Script* owner, const std::string* name, const RoutineHandle* which) {
  routines_->StopRoutines(owner, name, which);
}
bool Engine::IsRoutineRunning(const Script* owner, const std::string& name) const {
  return routines_->IsRoutineRunning(owner, name);
}
size_t Engine::runningRoutineCount() const { return routines_->runningRoutineCount(); }
void Engine::AddDelayedCall(Script* owner, const std::string& name, std::function<void()> fn, double delay,
                            double rate) {
  routines_->AddDelayedCall(owner, name, std::move(fn), delay, rate);
}
void Engine::CancelDelayedCalls(Script* owner, const std::string* name) { routines_->CancelDelayedCalls(owner, name); }
bool Engine::IsCallPending(const Script* owner, const std::string& name) const {
  return routines_->IsCallPending(owner, name);
}

}  // namespace qm
