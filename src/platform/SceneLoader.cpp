/*
 * Forwards scene registration, queries and loading to the single Engine instance, so these
 * functions hold no state of their own.
 */
#include "platform/SceneLoader.h"

#include "platform/EngineCore.h"

namespace qm {

// Returns a copy of the list, so a caller can add or remove roots while looping over it.
std::vector<Entity*> Scene::GetRootGameObjects() const { return roots_; }

void SceneLoader::RegisterScene(const std::string& name, Builder builder) {
  Engine::Get().RegisterScene(name, std::move(builder));
}
bool SceneLoader::HasScene(const std::string& name) { return Engine::Get().HasScene(name); }
std::vector<std::string> SceneLoader::SceneNames() { return Engine::Get().sceneNames(); }
void SceneLoader::LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(const std::string& name) {
  return Engine::Get().LoadSceneAsync(name);
}
Scene* SceneLoader::GetActiveScene() { return Engine::Get().activeScene(); }

}  // namespace qm
