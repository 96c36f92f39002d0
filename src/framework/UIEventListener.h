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
#include "platform/ui/PointerRouter.h"
#include "platform/core/Script.h"

using UIEventProxy = EventCallBack<qm::Entity*>;

// The callbacks of one pointer phase.
class UIEventProxyList {
 public:
  // A method callback; it can be removed again with an equal callback.
  void Add(UIEventProxy callBack);
  // A function or lambda; it stays until Clear.
  void Add(std::function<void(qm::Entity*)> fn);
  void Remove(const UIEventProxy& callBack);
  void Clear() { entries_.clear(); }
  size_t count() const { return entries_.size(); }
  void Emit(qm::Entity* go) const;

 private:
  struct Entry {
    UIEventProxy callBack;
    std::function<void(qm::Entity*)> fn;
  };
  std::vector<Entry> entries_;
};

class UIEventListener : public qm::Script,
                        public qm::PointerClickTarget,
                        public qm::PointerEnterTarget,
                        public qm::PointerExitTarget,
                        public qm::PointerDownTarget,
                        public qm::PointerUpTarget {
 public:
  UIEventProxyList OnClick;
  UIEventProxyList OnMouseEnter;
  UIEventProxyList OnMouseExit;
  UIEventProxyList OnMouseDown;
  UIEventProxyList OnMouseUp;

  // The listener on `go`, added when there is none.
  static UIEventListener* Get(qm::Entity* go);

  void OnPointerClick(qm::PointerInfo& e) override;
  void OnPointerEnter(qm::PointerInfo& e) override;
  void OnPointerExit(qm::PointerInfo& e) override;
  void OnPointerDown(qm::PointerInfo& e) override;
  void OnPointerUp(qm::PointerInfo& e) override;
};
