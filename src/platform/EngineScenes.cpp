// Scene loading: at once, at the end of the frame, or in the background.
#include "platform/EngineCore.h"

#include <algorithm>

#include "platform/Trace.h"

namespace qm {

// Only records the name; ProcessSceneLoad makes the switch later. A second call before then
// replaces the first.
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
  // Cleared before the switch, so a load requested by a handler or builder during it is kept.
  pendingLoad_.clear();
  pendingAsync_.reset();
  SwitchScene(name);
}

void Engine::ProcessSceneLoad() {
  // A plain load takes precedence and cancels a background load.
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
    // With backgroundLoadFrames at 3, progress grows by about 0.3 a frame and stops at 0.9, where
    // it waits for allowSceneActivation.
    op.progress = std::min(0.9f, op.progress + 0.9f / static_cast<float>(std::max(1, backgroundLoadFrames)));
  } else if (op.allowSceneActivation) {
    // Moved out first, so a new background load requested during the switch is not overwritten,
    // and the old operation stays alive to be completed.
    auto pending = std::move(pendingAsync_);
    SwitchScene(pending->name);
    pending->op->progress = 1.0f;
    pending->op->isDone = true;
  }
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : sceneBuilders_) names.push_back(entry.first);
  return names;
}

void Engine::SwitchScene(const std::string& name) {
  FlushDestroyed();
  // Repeated because OnDestroy handlers may create new root objects.
  for (int round = 0; round < 8 && !scene_->roots_.empty(); ++round) DestroyAll(scene_.get());
  scene_ = std::make_unique<Scene>();
  scene_->name_ = name;
  scene_->loaded_ = true;
  activeScene_ = scene_.get();
  auto builder = sceneBuilders_[name];
  // Building inside this pair delays OnCreate until the builder has finished.
  BeginBuild();
  Guard(("building scene " + name).c_str(), nullptr, [&] { builder(); });
  EndBuild();
}

}  // namespace qm
