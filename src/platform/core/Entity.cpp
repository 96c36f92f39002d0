/*
 * Makes entities through the engine, attaches components to them and finds entities by name, path
 * or tag. Creation and showing are passed on to the engine, while attaching changes the entity's
 * own list before the engine is told. The searches return null or an empty list when nothing
 * matches.
 */
#include "platform/core/Entity.h"

#include "platform/core/EngineCore.h"

namespace qm {

Entity::Entity(std::string n) : name(std::move(n)) {}
Entity::~Entity() = default;

Entity* Entity::Create(std::string name, Transform* parent) {
  return Engine::Get().NewObject(std::move(name), parent, false);
}

Entity* Entity::CreateUI(std::string name, Transform* parent) {
  return Engine::Get().NewObject(std::move(name), parent, true);
}

void Entity::SetShown(bool on) {
  // This tests the entity's own flag, so showing one that only its parent hides ends here.
  if (shownSelf_ == on) return;
  engine_->SetShown(this, on);
}

void Entity::Attach(std::unique_ptr<Component> c) {
  c->go_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // A kept lookup may hold null for the type just added.
  lookups_.clear();
  engine_->OnComponentAdded(raw);
}

namespace {
Entity* FindByPath(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  // Without the check, npos + 1 would wrap to 0 and yield the whole path again. "/Menu/Panel/Ok"
  // gives root "Menu" and rest "Panel/Ok".
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  Entity* found = nullptr;
  for (Scene* s : Engine::Get().loadedScenes()) {
    for (Entity* root : s->roots()) {
      if (root->name != rootName) continue;
      Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
      // A missing or hidden target doesn't end the search, so a later root of the same name can
      // still match.
      if (t && t->entity()->shownInTree()) {
        found = t->entity();
        break;
      }
    }
    if (found) break;
  }
  return found;
}
}  // namespace

Entity* Entity::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return FindByPath(name);
  Entity* found = nullptr;
  Engine::Get().ForEachObject(false, [&](Entity* go) {
    if (go->name == name) {
      found = go;
      return false;
    }
    return true;
  });
  return found;
}

Entity* Entity::FindTagged(std::string_view tag) {
  Entity* found = nullptr;
  Engine::Get().ForEachObject(false, [&](Entity* go) {
    if (go->tag == tag) {
      found = go;
      return false;
    }
    return true;
  });
  return found;
}

std::vector<Entity*> Entity::FindAllTagged(std::string_view tag) {
  std::vector<Entity*> out;
  Engine::Get().ForEachObject(false, [&](Entity* go) {
    if (go->tag == tag) out.push_back(go);
    return true;
  });
  return out;
}

}  // namespace qm
