/*
 * Forwards a component's queries to the object that owns it, and routes switching on and off
 * through the running engine, which sends the enable and disable callbacks; without an engine only
 * the flag changes.
 */
#include "platform/Component.h"

#include "platform/EngineCore.h"
#include "platform/GameObject.h"

namespace qm {

Transform* Component::transform() const { return go_->transform(); }
RectTransform* Component::rectTransform() const { return go_->rectTransform(); }
const std::string& Component::name() const { return go_->name; }
bool Component::CompareTag(const std::string& tag) const { return go_->tag == tag; }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  if (auto* e = Engine::TryGet()) {
    e->SetEnabled(this, on);
  } else {
    enabled_ = on;
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

}  // namespace qm
