// Event-bus listeners that leave the bus with their owner. Add registers at once; Clear
// removes exactly what was added, nothing twice and nothing never added. Owners call Clear
// where they used to remove their listeners (OnDestroy, so no broadcast between the destroy
// and the end of the frame reaches them); the destructor clears what is left.
//
//   events_.Add(ComEventTypeEnum::ShowTips, this, &GameManager::ShowTips);
//   ...
//   void GameManager::OnDestroy() { events_.Clear(); }
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/ComEventCenter.h"

class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() {
    try {
      Clear();
    } catch (const ComEventException&) {
      // The bus lost the chain already: there is nothing left to remove.
    }
  }

  template <class... A>
  void Add(ComEventTypeEnum eventType, EventCallBack<A...> callBack) {
    ComEventCenter::AddListener(eventType, callBack);
    if (!callBack) return;  // the bus keeps no empty callback
    removals_.emplace_back([eventType, callBack] { ComEventCenter::RemoveListener(eventType, callBack); });
  }
  // Add(e, this, &Panel::CallBack).
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  void Add(ComEventTypeEnum eventType, T* target, M method) {
    Add(eventType, EventCallBack(target, method));
  }

  // Removes every listener added, in the order they were added.
  void Clear() {
    std::vector<std::function<void()>> removals = std::move(removals_);
    removals_.clear();
    for (const auto& remove : removals) remove();
  }
  [[nodiscard]] bool empty() const { return removals_.empty(); }

 private:
  std::vector<std::function<void()>> removals_;
};
