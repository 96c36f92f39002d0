/*
 * Creates objects, attaches components and looks objects up, leaving the work that spans the whole
 * scene to the engine singleton. Lookups by name or tag return the first match in the engine's
 * walk, or null, while names containing a slash are resolved as paths through the loaded scenes.
 */
#include "platform/GameObject.h"

#include "platform/EngineCore.h"

namespace qm {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Get().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
  return Engine::Get().NewObject(std::move(name), parent, true);
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::SetActive(bool on) {
  // Asking for the state already set never reaches the engine, so nothing is triggered twice.
  if (activeSelf_ == on) return;
  Engine::Get().SetActive(this, on);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The owner is set and the component stored before the engine hears of it; the raw pointer is
  // taken first because the move empties `c`.
  c->go_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  Engine::Get().OnComponentAdded(raw);
}

namespace {
// "/A/B/C" loses its leading slashes, then splits into root "A" and rest "B/C", which is searched
// below that root.
GameObject* FindByPath(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  GameObject* found = nullptr;
  for (Scene* s : Engine::Get().loadedScenes()) {
    for (GameObject* root : s->GetRootGameObjects()) {
      if (root->name != rootName) continue;
      Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
      // An inactive match does not end the search; a later root with the same name may still
      // supply an active one.
      if (t && t->gameObject()->activeInHierarchy()) {
        found = t->gameObject();
        break;
      }
    }
    if (found) break;
  }
  return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return FindByPath(name);
  GameObject* found = nullptr;
  Engine::Get().ForEachObject(false, [&](GameObject* go) {
    if (go->name == name) {
      found = go;
      // Returning false ends the walk at the first match.
      return false;
    }
    return true;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Engine::Get().ForEachObject(false, [&](GameObject* go) {
    if (go->tag == tag) {
      found = go;
      return false;
    }
    return true;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine::Get().ForEachObject(false, [&](GameObject* go) {
    if (go->tag == tag) out.push_back(go);
    return true;
  });
  return out;
}

}  // namespace qm
