/*
 * Forwards scene requests to the engine that Engine::Get returns and keeps no state of its own, so
 * results and errors are the engine's.
 */
#include "platform/core/SceneLoader.h"

#include "platform/core/EngineCore.h"

namespace qm {

// Returns a copy, so a caller can walk it while the scene's own list changes.
std::vector<Entity*> Scene::roots() const { return roots_; }

void SceneLoader::RegisterScene(const std::string& name, Builder builder) {
  Engine::Get().RegisterScene(name, std::move(builder));
}
bool SceneLoader::HasScene(const std::string& name) { return Engine::Get().HasScene(name); }
std::vector<std::string> SceneLoader::SceneNames() { return Engine::Get().sceneNames(); }
void SceneLoader::LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
std::shared_ptr<SceneLoad> SceneLoader::LoadSceneInBackground(const std::string& name) {
  return Engine::Get().LoadSceneInBackground(name);
}
Scene* SceneLoader::CurrentScene() { return Engine::Get().currentScene(); }

}  // namespace qm
