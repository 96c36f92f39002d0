/*
 * Holds the scene builders by name and carries out at most one switch per frame step. LoadScene
 * and LoadSceneInBackground only note a request, and ProcessSceneLoad later acts on it, while
 * LoadSceneNow switches directly. All paths end in SwitchScene.
 */
#include "platform/core/SceneSwitcher.h"

#include <algorithm>

#include "platform/core/Lifecycle.h"
#include "platform/core/ObjectStore.h"
#include "platform/io/Trace.h"

namespace qm {

bool Engine::SceneSwitcher::Known(const std::string& name) const {
  if (HasScene(name)) return true;
  Trace::LogError("Scene '" + name + "' couldn't be loaded: no such scene");
  return false;
}

void Engine::SceneSwitcher::LoadScene(const std::string& name) {
  // The last valid request wins, and an unknown name leaves an earlier one in place.
  if (Known(name)) pendingLoad_ = name;
}

std::shared_ptr<SceneLoad> Engine::SceneSwitcher::LoadSceneInBackground(const std::string& name) {
  if (!Known(name)) return nullptr;
  // Replaces an earlier background load, whose handle then stops advancing and never becomes done.
  pendingAsync_ = std::make_unique<PendingAsync>(PendingAsync{name, std::make_shared<SceneLoad>()});
  return pendingAsync_->op;
}

void Engine::SceneSwitcher::LoadSceneNow(const std::string& name) {
  if (!Known(name)) return;
  CancelLoads();
  SwitchScene(name);
}

void Engine::SceneSwitcher::CancelLoads() {
  pendingLoad_.clear();
  pendingAsync_.reset();
}

void Engine::SceneSwitcher::ProcessSceneLoad(int backgroundLoadFrames) {
  if (!pendingLoad_.empty()) {
    // The request is taken out before the switch, so a load asked for by the scene's builder
    // survives until the next step. A direct load also drops the background one.
    std::string name = std::move(pendingLoad_);
    CancelLoads();
    SwitchScene(name);
    return;
  }
  if (!pendingAsync_) return;
  SceneLoad& op = *pendingAsync_->op;
  if (op.progress < 0.9f) {
    // With 2 frames the steps give 0.45 and 0.9, and the third step switches if allowed. A frame
    // count below 1 counts as 1.
    op.progress = std::min(0.9f, op.progress + 0.9f / static_cast<float>(std::max(1, backgroundLoadFrames)));
  } else if (op.allowSwitch) {
    auto pending = std::move(pendingAsync_);
    SwitchScene(pending->name);
    pending->op->progress = 1.0f;
    pending->op->done = true;
  }
}

std::vector<std::string> Engine::SceneSwitcher::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : builders_) names.push_back(entry.first);
  return names;
}

void Engine::SceneSwitcher::SwitchScene(const std::string& name) {
  objects_.ReplaceScene(name);
  // A copy, so the builder may register scenes, even under its own name, while it runs.
  auto builder = builders_[name];
  lifecycle_.BeginBuild();
  engine_.Guard(("building scene " + name).c_str(), nullptr, [&] { builder(); });
  lifecycle_.EndBuild();
}

}  // namespace qm
