// Scenes by name. A scene is built by its registered builder; loading replaces every
// object of the loaded scenes except those marked to survive scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class Entity;

class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<Entity*> roots() const;

 private:
  friend class Engine;
  std::string name_;
  bool loaded_ = false;
  std::vector<Entity*> roots_;
};

// A background scene load. Its progress climbs to 0.9 and waits there until
// `allowSwitch` is set; the switch then happens at the end of that frame.
class SceneLoad {
 public:
  float progress = 0;
  bool done = false;
  bool allowSwitch = true;
};

struct SceneLoader {
  using Builder = std::function<void()>;
  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  // The names of every registered scene.
  [[nodiscard]] static std::vector<std::string> SceneNames();
  // Replaces the loaded scene at the end of this frame. An unknown name logs an error.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);
  static Scene* CurrentScene();
};

}  // namespace qm
