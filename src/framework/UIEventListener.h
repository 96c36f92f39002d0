// Relays the pointer events of one interface element as callbacks that receive the
// element's object: press (OnMouseDown), release (OnMouseUp), click (OnClick), enter and
// exit. Callbacks run in the order they were added.
//
//   UIEventListener::Get(btn)->OnMouseDown.Add(UIEventProxy(this, &StorePanel::OnClickBuy));
//   UIEventListener::Get(btn)->OnMouseDown.Remove(UIEventProxy(this, &StorePanel::OnClickBuy));
#pragma once

#include <functional>
#include <vector>

#include "framework/EventCallBack.h"
#include "platform/EventSystem.h"
#include "platform/MonoBehaviour.h"

using UIEventProxy = EventCallBack<qm::GameObject*>;

// The callbacks of one pointer phase.
class UIEventProxyList {
 public:
  // A method callback; it can be removed again with an equal callback.
  void Add(UIEventProxy callBack);
  // A function or lambda; it stays until Clear.
  void Add(std::function<void(qm::GameObject*)> fn);
  void Remove(const UIEventProxy& callBack);
  void Clear() { entries_.clear(); }
  size_t count() const { return entries_.size(); }
  void Invoke(qm::GameObject* go) const;

 private:
  struct Entry {
    UIEventProxy callBack;
    std::function<void(qm::GameObject*)> fn;
  };
  std::vector<Entry> entries_;
};

class UIEventListener : public qm::MonoBehaviour,
                        public qm::IPointerClickHandler,
                        public qm::IPointerEnterHandler,
                        public qm::IPointerExitHandler,
                        public qm::IPointerDownHandler,
                        public qm::IPointerUpHandler {
 public:
  UIEventProxyList OnClick;
  UIEventProxyList OnMouseEnter;
  UIEventProxyList OnMouseExit;
  UIEventProxyList OnMouseDown;
  UIEventProxyList OnMouseUp;

  // The listener on `go`, added when there is none.
  static UIEventListener* Get(qm::GameObject* go);

  void OnPointerClick(qm::PointerEventData& e) override;
  void OnPointerEnter(qm::PointerEventData& e) override;
  void OnPointerExit(qm::PointerEventData& e) override;
  void OnPointerDown(qm::PointerEventData& e) override;
  void OnPointerUp(qm::PointerEventData& e) override;
};
