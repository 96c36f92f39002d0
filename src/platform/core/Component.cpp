/*
 * Answers a component's questions about its object by asking that object, so the lookups need one
 * to be attached, and sends on/off switches through the engine.
 */
#include "platform/core/Component.h"

#include "platform/core/EngineCore.h"
#include "platform/core/Entity.h"

namespace qm {

Transform* Component::transform() const { return go_->transform(); }
UiTransform* Component::uiTransform() const { return go_->uiTransform(); }
const std::string& Component::name() const { return go_->name; }
bool Component::HasTag(const std::string& tag) const { return go_->tag == tag; }

void Component::OnAdded(Engine&) {}
void Component::OnRemoved(Engine&) {}

void Switchable::SetEnabled(bool on) {
  if (enabled_ == on) return;
  if (Entity* go = entity()) {
    // The engine does the switching; without an object there is no engine to reach, so only the
    // flag changes.
    go->engine().SetEnabled(this, on);
  } else {
    enabled_ = on;
  }
}

bool Switchable::enabledAndShown() const { return enabled_ && entity()->shownInTree(); }

}  // namespace qm
