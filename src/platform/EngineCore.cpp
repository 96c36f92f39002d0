/*
 * Builds the engine, runs its frame and tears it down. The constructor makes the current and the
 * persistent scene, then registers named steps under phases, the core's before the subsystems';
 * Step runs the phases in numeric order. Work posted through MainThread waits in a list for the
 * Routines phase. Only one engine can run at a time, and the run state is cleared when it starts
 * and when it ends.
 */
#include "platform/EngineCore.h"
#include "platform/EngineSchedule.h"

#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/InterfaceSystem.h"
#include "platform/MainThread.h"
#include "platform/RunState.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/Tween.h"
#include "platform/WorldSystems.h"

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

Engine::Engine(Backend& backend) : backend_(backend) {
  // Throwing here leaves the running engine registered, because the destructor, which clears
  // current_, does not run for an object whose constructor failed.
  if (current_) throw std::logic_error("only one engine may run at a time");
  current_ = this;
  RunState::ClearAll();
  // One slot per key code; ReadInput drops codes beyond this size.
  input_.held.assign(static_cast<size_t>(KeyCode::Count), 0);
  input_.down = input_.up = input_.held;
  scene_ = std::make_unique<Scene>();
  scene_->loaded_ = true;
  activeScene_ = scene_.get();
  // Objects kept across scenes live here, since SwitchScene replaces only scene_.
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "KeepAcrossScenes";
  persistent_->loaded_ = true;

  // The core's steps, then the subsystems': within a phase they run in this order.
  AddCoreSteps();
  interface_ = &AddSubsystem(std::make_unique<InterfaceSystem>(*this));
  tweens_ = &AddSubsystem(std::make_unique<TweenManager>());
  AddSubsystem(std::make_unique<PhysicsSystem>());
  AddSubsystem(std::make_unique<AnimationSystem>());
  AddSubsystem(std::make_unique<WorldViewSystem>(*this));
  audio_ = &AddSubsystem(std::make_unique<AudioSystem>(*this));
  AddSubsystem(std::make_unique<HttpPolling>());
  // Added after HTTP polling, so work that a transfer's answer posts still runs in the same frame.
  frame_.Add(Phase::Routines, "posted work", [this] { RunPosted(); });
  // Added last, so steps that subsystems put in this phase run before the backend reads
  // frameData_.
  frame_.Add(Phase::Present, "backend", [this] { backend_.Present(frameData_); });
  // Listeners are told while the component still exists, so its tweens can be ended before it is
  // freed.
  OnAnyComponentRemoved([this](Component* c) { tweens_->KillTarget(c, false); });
}

void Engine::AddCoreSteps() {
  frame_.Add(Phase::Input, "time and input", [this] { ReadInput(); });
  frame_.Add(Phase::Start, "Start", [this] { RunStarts(); });
  frame_.Add(Phase::Update, "Update", [this] { RunUpdates(false); });
  frame_.Add(Phase::Routines, "routines", [this] { RunRoutines(false); });
  frame_.Add(Phase::Routines, "delayed calls", [this] { RunDelayedCalls(); });
  frame_.Add(Phase::AfterUpdate, "AfterUpdate", [this] { RunUpdates(true); });
  frame_.Add(Phase::AfterUpdate, "timed destruction", [this] { RunTimedDestroys(); });
  frame_.Add(Phase::EndOfFrame, "routines", [this] { RunRoutines(true); });
  frame_.Add(Phase::Destruction, "destroyed objects", [this] { FlushDestroyed(); });
  frame_.Add(Phase::SceneSwitch, "scene load", [this] { ProcessSceneLoad(); });
  // Compacting follows the scene switch, which leaves nulls in the lists. A quit request is
  // remembered across frames, and quitSent_ keeps the callback from being sent twice.
  frame_.Add(Phase::SceneSwitch, "lists and quit", [this] {
    CompactUpdateLists();
    if (events_.quit) quitRequested_ = true;
    if (quitRequested_ && !quitSent_) SendQuit();
  });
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
  DestroyRoutines();
  // Objects still left after eight rounds are freed directly, without going through
  // DestroyObjectTree.
  objects_.clear();
  RunState::ClearAll();
  // Cleared last, so handlers that run during teardown can still reach the engine through Get.
  current_ = nullptr;
}

Engine& Engine::Get() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

PointerRouter& Engine::eventSystem() { return interface_->pointers(); }

std::vector<Scene*> Engine::loadedScenes() const { return {scene_.get(), persistent_.get()}; }

// Counts and logs before the optional rethrow, so the log line exists either way, for example
// "Exception in Start of 'Door': bad index". The rethrown error is a runtime_error carrying that
// line, whatever the original type was.
void Engine::ReportException(const char* what, const Component* c, const char* message) {
  ++exceptionCount_;
  std::string line = std::string("Exception in ") + what;
  if (c && c->entity()) line += " of '" + c->entity()->name + "'";
  line += ": ";
  line += message;
  Trace::LogException(line);
  if (rethrowExceptions) throw std::runtime_error(line);
}

void Engine::Step() {
  for (int p = 0; p < kPhaseCount; ++p) frame_.RunPhase(static_cast<Phase>(p));
}

void Engine::RunPosted() {
  if (posted_.empty()) return;
  // Moving the list out means work posted by one of these functions waits for the next run instead
  // of changing the list being walked.
  auto work = std::move(posted_);
  posted_.clear();
  for (auto& fn : work) Guard("posted work", nullptr, fn);
}

}  // namespace qm
