// The engine instance: the face of the frame's phases, the subsystems and the engine's parts
// (the routine scheduler, the lifecycle, the object store and the scene switcher), which
// hold the objects and the scripts' state. Game code does not use this header; it uses the
// facades in platform/Engine.h. The application's main loop, the backends, the driver and
// the tests do.
//
// Index: SUBSYSTEMS, FRAME, SCENES, OBJECT MODEL, ROUTINES AND DELAYED CALLS, INPUT.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/DrawList.h"
#include "platform/core/Entity.h"
#include "platform/core/Frame.h"
#include "platform/core/Input.h"
#include "platform/core/Script.h"
#include "platform/core/Assets.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace qm {

class PointerRouter;
class TweenSystem;
class SoundSystem;
class InterfaceSystem;

class Engine {
 public:
  explicit Engine(Backend& backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine, for the static facades of platform/Engine.h; throws when none exists.
  static Engine& Get();
  static Engine* TryGet() { return current_; }

  // This run's time: scale, frame deltas, elapsed seconds, frame count.
  FrameClock& clock() { return clock_; }

  /* SUBSYSTEMS */
  Backend& backend() { return backend_; }
  InterfaceSystem& interface() { return *interface_; }
  PointerRouter& pointers();
  TweenSystem& tweens() { return *tweens_; }
  SoundSystem& sounds() { return *audio_; }
  // Takes a subsystem; it adds its steps to the phases at once.
  template <class T>
  T& AddSubsystem(std::unique_ptr<T> s) {
    T& ref = *s;
    ref.AddSteps(frame_);
    subsystems_.push_back(std::move(s));
    return ref;
  }
  // Listeners of every component that leaves its object, after its own OnRemoved.
  void OnAnyComponentRemoved(std::function<void(Component*)> fn);

  /* FRAME */
  // Runs one frame: every phase of Frame.h in order.
  void Step();
  FrameLoop& frame() { return frame_; }
  // The frame's draw list and audio levels; complete after the DrawList phase.
  FrameData& frameData() { return frameData_; }
  // Work for the main thread: runs in the Routines phase of the next frame.
  void Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }
  // Application callbacks, delivered at once to every active and enabled behaviour.
  void SendFocus(bool hasFocus);
  void SendQuit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  bool hasFocus() const;

  // Exceptions that leave a callback are logged and the frame goes on; tests may ask for
  // them to propagate instead.
  bool rethrowExceptions = false;
  int exceptionCount() const { return exceptionCount_; }

  /* SCENES (the scene switcher) */
  Scene* currentScene() const;
  Scene* keptScene() const;
  std::vector<Scene*> loadedScenes() const;
  void RegisterScene(const std::string& name, SceneLoader::Builder b);
  bool HasScene(const std::string& name) const;
  // The names of the registered scenes, in name order.
  [[nodiscard]] std::vector<std::string> sceneNames() const;
  void LoadScene(const std::string& name);
  // Builds a scene at once (the first scene of a run, tests).
  void LoadSceneNow(const std::string& name);
  std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);
  // Frames a background load takes to reach 0.9.
  int backgroundLoadFrames = 30;

  // Templates and sprites.
  std::map<std::string, TemplateBuilder, std::less<>> templates;
  std::map<std::string, Vec2, std::less<>> spriteSizes;
  // Every sprite name asked for by Assets::LoadSprite since this engine started.
  std::set<std::string, std::less<>> spritesAsked;

  /* OBJECT MODEL (the object store and the lifecycle) */
  // Builder scope: components added inside it wake when the innermost scope ends, so the
  // builder can set their fields first.
  void BeginBuild();
  void EndBuild();

  // Hooks used by Entity, Component and friends.
  Entity* NewObject(std::string name, Transform* parent, bool ui);
  void OnComponentAdded(Component* c);
  void AddBehaviour(Script* mb);
  void ForgetBehaviour(Script* mb);
  void SetShown(Entity* go, bool on);
  void SetEnabled(Switchable* b, bool on);
  void Destroy(Object* obj, double delay);
  void KeepAcrossScenes(Entity* go);
  // After a parent change: the object joins its parent's scene, active flags follow.
  void AfterReparent(Entity* go);
  std::vector<Entity*>& RootsOf(Entity* go);

  // Visits every object of the loaded scenes in hierarchy order (the persistent scene
  // last); the visitor returns false to stop.
  void ForEachObject(bool includeHidden, const std::function<bool(Entity*)>& fn) const;
  size_t objectCount() const;

  // Runs a callback with the frame loop's exception handling.
  template <class F>
  void Guard(const char* what, const Component* c, F&& fn) {
    try {
      fn();
    } catch (const std::exception& ex) {
      ReportException(what, c, ex.what());
    } catch (...) {
      ReportException(what, c, "unknown exception");
    }
  }
  void ReportException(const char* what, const Component* c, const char* message);

  /* ROUTINES AND DELAYED CALLS (the routine scheduler) */
  RoutineHandle StartRoutine(Script* owner, const std::string& name, Routine r);
  void StopRoutines(Script* owner, const std::string* name, const RoutineHandle* which);
  bool IsRoutineRunning(const Script* owner, const std::string& name) const;
  size_t runningRoutineCount() const;
  void AddDelayedCall(Script* owner, const std::string& name, std::function<void()> fn, double delay, double rate);
  void CancelDelayedCalls(Script* owner, const std::string* name);
  bool IsCallPending(const Script* owner, const std::string& name) const;

  /* INPUT */
  struct InputState {
    std::vector<uint8_t> held, down, up;  // by KeyCode
    std::vector<Touch> touches;
    Vec3 acceleration{0, 0, -1};
    Vec2 pointer;  // last position of touch 0
    float wheel = 0;  // mouse-wheel notches of this frame
  };
  const InputState& input() const { return input_; }

 private:
  // The engine's parts, one concern each, each using only the ones before it. Nested, so
  // that the friendship the object model grants the engine reaches them.
  class RoutineScheduler;  // routines and delayed calls
  class Lifecycle;         // the scripts' callbacks, the on and off of objects
  class ObjectStore;       // the objects of the loaded scenes, their making and destruction
  class SceneSwitcher;     // the registered scenes and the loads under way

  void AddCoreSteps();
  void ReadInput();
  void RunPosted();

  static inline Engine* current_ = nullptr;
  Backend& backend_;
  FrameClock clock_;
  FrameLoop frame_;
  FrameData frameData_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  InterfaceSystem* interface_ = nullptr;
  TweenSystem* tweens_ = nullptr;
  SoundSystem* audio_ = nullptr;
  std::vector<std::function<void()>> posted_;

  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<ObjectStore> objects_;
  std::unique_ptr<SceneSwitcher> scenes_;

  InputState input_;
  FrameEvents events_;
  bool quitRequested_ = false;
  int exceptionCount_ = 0;
};

}  // namespace qm
