// The engine's object store: the loaded scenes and the objects in them, their making, their
// place in the scenes, and their destruction at the end of the frame (inside the engine only).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineCore.h"

namespace qm {

class Engine::ObjectStore {
 public:
  // Taking objects down sends their scripts OnDisable and OnDestroy.
  ObjectStore(Engine& engine, Lifecycle& lifecycle);
  ~ObjectStore();
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  /* SCENES */
  // The current scene, and the scene of the objects kept across scene loads.
  [[nodiscard]] Scene* currentScene() const { return scene_.get(); }
  [[nodiscard]] Scene* keptScene() const { return persistent_.get(); }
  [[nodiscard]] std::vector<Scene*> loadedScenes() const { return {scene_.get(), persistent_.get()}; }
  // Takes down every object of the current scene and starts an empty one named `name`.
  void ReplaceScene(const std::string& name);

  /* OBJECTS */
  Entity* NewObject(std::string name, Transform* parent, bool ui);
  void OnComponentAdded(Component* c);
  void OnAnyComponentRemoved(std::function<void(Component*)> fn) { removedListeners_.push_back(std::move(fn)); }
  void KeepAcrossScenes(Entity* go);
  // After a parent change: the object joins its parent's scene, active flags follow.
  void AfterReparent(Entity* go);
  std::vector<Entity*>& RootsOf(Entity* go);
  void ForEachObject(bool includeHidden, const std::function<bool(Entity*)>& fn) const;
  [[nodiscard]] size_t objectCount() const { return objects_.size(); }

  /* DESTRUCTION */
  // Marks the object (and an object's subtree) for the end of the frame, or after `delay`
  // game seconds.
  void Destroy(Object* obj, double delay);
  // Frame steps: the timed destructions that are due, and taking down what is marked.
  void RunTimedDestroys();
  void FlushDestroyed();
  // The engine's end: takes down every object of both scenes, in rounds for the objects
  // that OnDestroy handlers make; then deletes what the rounds left.
  void DestroyAllScenes();
  void DeleteRemaining();

 private:
  static std::unique_ptr<Scene> NewScene(std::string name);
  // `go` and everything below it move to the scene `s`.
  static void MoveTree(Entity* go, Scene* s);
  void DestroyNow(Object* obj);
  void DestroyObjectTree(Entity* go);
  void ForgetComponent(Component* c);
  void DestroyAll(Scene* scene);

  Engine& engine_;
  Lifecycle& lifecycle_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::unordered_map<Entity*, std::unique_ptr<Entity>> objects_;
  std::vector<std::function<void(Component*)>> removedListeners_;
  std::vector<Handle<Object>> destroyQueue_;
  struct DelayedDestroy {
    Handle<Object> target;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
};

}  // namespace qm
