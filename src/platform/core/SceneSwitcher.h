// The engine's scene switcher: the scenes registered by name, and loading one: at once, at the
// end of the frame, or in the background (inside the engine only).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineCore.h"

namespace qm {

class Engine::SceneSwitcher {
 public:
  // A switch replaces the store's current scene and builds the new one in a builder scope.
  SceneSwitcher(Engine& engine, ObjectStore& objects, Lifecycle& lifecycle)
      : engine_(engine), objects_(objects), lifecycle_(lifecycle) {}
  SceneSwitcher(const SceneSwitcher&) = delete;
  SceneSwitcher& operator=(const SceneSwitcher&) = delete;

  void RegisterScene(const std::string& name, SceneLoader::Builder b) { builders_[name] = std::move(b); }
  [[nodiscard]] bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
  // The names of the registered scenes, in name order.
  [[nodiscard]] std::vector<std::string> sceneNames() const;
  // At the end of this frame; an unknown name logs an error.
  void LoadScene(const std::string& name);
  // At once, dropping the loads asked for.
  void LoadSceneNow(const std::string& name);
  // In the background: its progress climbs to 0.9 over the engine's backgroundLoadFrames,
  // and the switch waits there until the load allows it.
  std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);

  // Frame step: the load asked for, or one more frame of the background load.
  void ProcessSceneLoad(int backgroundLoadFrames);
  // Drops the loads asked for (the engine's end).
  void CancelLoads();

 private:
  // Whether `name` is registered; logs an error when it is not.
  bool Known(const std::string& name) const;
  void SwitchScene(const std::string& name);

  Engine& engine_;
  ObjectStore& objects_;
  Lifecycle& lifecycle_;
  std::map<std::string, SceneLoader::Builder> builders_;
  std::string pendingLoad_;
  struct PendingAsync {
    std::string name;
    std::shared_ptr<SceneLoad> op;
  };
  std::unique_ptr<PendingAsync> pendingAsync_;
};

}  // namespace qm
