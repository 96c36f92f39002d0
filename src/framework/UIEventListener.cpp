/*
 * Holds one callback list per pointer phase and forwards each pointer event to its list with the
 * listener's own entity. An entry fills one of two slots: a comparable method callback, or a plain
 * function, which Remove cannot match.
 */
#include "framework/UIEventListener.h"

#include <utility>

#include "platform/core/Entity.h"

using namespace qm;

void UIEventProxyList::Add(UIEventProxy callBack) {
  if (callBack) entries_.push_back({std::move(callBack), {}});
}

void UIEventProxyList::Add(std::function<void(Entity*)> fn) {
  if (fn) entries_.push_back({{}, std::move(fn)});
}

void UIEventProxyList::Remove(const UIEventProxy& callBack) {
  // Walks from the back, so of several equal callbacks only the one added last goes.
  for (auto i = entries_.size(); i-- > 0;) {
    if (entries_[i].callBack && entries_[i].callBack == callBack) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void UIEventProxyList::Emit(Entity* go) const {
  if (entries_.empty()) return;
  // A callback may change the list (or destroy the element); run the list as it was.
  const auto copy = entries_;
  // An entry removed during the run is still called in it; one added waits for the next Emit.
  for (const Entry& e : copy) {
    if (e.callBack)
      e.callBack(go);
    else
      e.fn(go);
  }
}

UIEventListener* UIEventListener::Get(Entity* go) {
  // An existing listener is reused, so callers share its lists.
  if (auto* l = go->Get<UIEventListener>()) return l;
  return go->Add<UIEventListener>();
}

void UIEventListener::OnPointerClick(PointerInfo&) { OnClick.Emit(entity()); }
void UIEventListener::OnPointerEnter(PointerInfo&) { OnMouseEnter.Emit(entity()); }
void UIEventListener::OnPointerExit(PointerInfo&) { OnMouseExit.Emit(entity()); }
void UIEventListener::OnPointerDown(PointerInfo&) { OnMouseDown.Emit(entity()); }
void UIEventListener::OnPointerUp(PointerInfo&) { OnMouseUp.Emit(entity()); }
