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

namespace qm {

using UIEventProxy = EventCallBack<GameObject*>;

// The callbacks of one pointer phase.
class UIEventProxyList {
 public:
  // A method callback; it can be removed again with an equal callback.
  void Add(UIEventProxy callBack);
  // A function or lambda; it stays until Clear.
  void Add(std::function<void(GameObject*)> fn);
  void Remove(const UIEventProxy& callBack);
  void Clear() { entries_.clear(); }
  size_t count() const { return entries_.size(); }
  void Invoke(GameObject* go) const;

 private:
  struct Entry {
    UIEventProxy callBack;
    std::function<void(GameObject*)> fn;
  };
  std::vector<Entry> entries_;
};

class UIEventListener : public MonoBehaviour,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler {
 public:
  UIEventProxyList OnClick;
  UIEventProxyList OnMouseEnter;
  UIEventProxyList OnMouseExit;
  UIEventProxyList OnMouseDown;
  UIEventProxyList OnMouseUp;

  // The listener on `go`, added when there is none.
  static UIEventListener* Get(GameObject* go);

  void OnPointerClick(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace qm
