/*
 * Passes scene calls on to the single Engine instance and keeps nothing itself, so every caller
 * works with the same scenes.
 */
#include "platform/SceneManager.h"

#include "platform/EngineCore.h"

namespace qm {

// The list is copied, so reparenting during a loop over the result does not disturb it.
std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots_; }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  Engine::Get().RegisterScene(name, std::move(builder));
}
bool SceneManager::HasScene(const std::string& name) { return Engine::Get().HasScene(name); }
void SceneManager::LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Get().LoadSceneAsync(name);
}
Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }

}  // namespace qm
