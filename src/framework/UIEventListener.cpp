#include "framework/UIEventListener.h"

#include <utility>

#include "platform/GameObject.h"

using namespace qm;

void UIEventProxyList::Add(UIEventProxy callBack) {
  if (callBack) entries_.push_back({std::move(callBack), {}});
}

void UIEventProxyList::Add(std::function<void(GameObject*)> fn) {
  if (fn) entries_.push_back({{}, std::move(fn)});
}

void UIEventProxyList::Remove(const UIEventProxy& callBack) {
  for (auto i = entries_.size(); i-- > 0;) {
    if (entries_[i].callBack && entries_[i].callBack == callBack) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void UIEventProxyList::Invoke(GameObject* go) const {
  if (entries_.empty()) return;
  // A callback may change the list (or destroy the element); run the list as it was.
  const auto copy = entries_;
  for (const Entry& e : copy) {
    if (e.callBack)
      e.callBack(go);
    else
      e.fn(go);
  }
}

UIEventListener* UIEventListener::Get(GameObject* go) {
  if (auto* l = go->GetComponent<UIEventListener>()) return l;
  return go->AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(PointerEventData&) { OnClick.Invoke(gameObject()); }
void UIEventListener::OnPointerEnter(PointerEventData&) { OnMouseEnter.Invoke(gameObject()); }
void UIEventListener::OnPointerExit(PointerEventData&) { OnMouseExit.Invoke(gameObject()); }
void UIEventListener::OnPointerDown(PointerEventData&) { OnMouseDown.Invoke(gameObject()); }
void UIEventListener::OnPointerUp(PointerEventData&) { OnMouseUp.Invoke(gameObject()); }
