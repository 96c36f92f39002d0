// The named node of the scene hierarchy that carries components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace qm {

class Scene;

class Entity final : public Object {
 public:
  // New object under `parent` (a scene root when null) with a plain transform.
  static Entity* Create(std::string name, Transform* parent = nullptr);
  // New interface object with a rect transform (size 100 x 100, centred anchors).
  static Entity* CreateUI(std::string name, Transform* parent = nullptr);

  ~Entity() override;

  std::string name;
  std::string tag = "";
  int layer = 0;

  Transform* transform() const { return transform_; }
  // The rect transform of an interface object, or null.
  UiTransform* uiTransform() const { return ui_; }
  bool shownSelf() const { return shownSelf_; }
  bool shownInTree() const { return shownInTree_; }
  void SetShown(bool on);
  bool HasTag(std::string_view t) const { return tag == t; }
  Scene* scene() const { return scene_; }
  // The engine that made this object and owns it.
  Engine& engine() const { return *engine_; }

  // Adds a component. Inside a scene or template builder its OnCreate runs when the builder
  // is done (so fields set right after this call are in place); otherwise at once.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }

  // The first component that is a T. Answers are kept per type until the object's
  // components change, so repeated lookups compare one key instead of casting.
  template <class T> T* Get() const {
    const void* key = TypeKey<T>();
    for (const Lookup& l : lookups_)
      if (l.type == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    lookups_.push_back({key, const_cast<std::remove_const_t<T>*>(found)});
    return found;
  }
  template <class T> std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object, then its children depth first.
  template <class T> T* GetInTree(bool includeHidden = false) const {
    if (!includeHidden && !shownInTree_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (Transform* ch : transform_->children())
      if (auto* t = ch->entity()->GetInTree<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetAllInTree(bool includeHidden = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  // Searches this object, then its parents.
  template <class T> T* GetUpward() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->entity()->Get<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kinds of interface components the object carries, so the per-frame passes (layout,
  // drawing, pointer hits) skip the others without looking at every component.
  enum Kind : unsigned { kLayoutGroup = 1, kSizeFitter = 2, kGraphic = 4, kCanvasGroup = 8, kMask = 16, kCanvas = 32 };
  bool Has(Kind k) const { return (kinds_ & k) != 0; }

  // Active object by name, or by path from a scene root when `name` contains '/'.
  static Entity* Find(std::string_view name);
  static Entity* FindTagged(std::string_view tag);
  static std::vector<Entity*> FindAllTagged(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  friend struct LayoutAccess;
  explicit Entity(std::string n);
  void Attach(std::unique_ptr<Component> c);
  // A key per component type, the same in every translation unit.
  template <class T> static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  struct Lookup {
    const void* type;
    void* found;  // already converted to the looked-up type; null when there is none
  };
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !shownInTree_) return;
    for (auto* t : GetAll<T>()) out.push_back(t);
    for (Transform* ch : transform_->children())
      ch->entity()->CollectInChildren<T>(out, includeHidden);
  }

  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  Transform* transform_ = nullptr;
  UiTransform* ui_ = nullptr;
  Scene* scene_ = nullptr;
  Engine* engine_ = nullptr;
  bool shownSelf_ = true;
  bool shownInTree_ = true;
  unsigned kinds_ = 0;
  bool layoutStale_ = false;  // its layout group must run again
};

template <class T> T* Component::Get() const { return go_->Get<T>(); }
template <class T> T* Component::GetInTree(bool inc) const { return go_->GetInTree<T>(inc); }
template <class T> T* Component::GetUpward() const { return go_->GetUpward<T>(); }
template <class T> std::vector<T*> Component::GetAll() const { return go_->GetAll<T>(); }
template <class T> std::vector<T*> Component::GetAllInTree(bool inc) const {
  return go_->GetAllInTree<T>(inc);
}

}  // namespace qm
