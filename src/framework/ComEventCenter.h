// The game's event bus: one listener chain per event, each chain of one signature (0 to 5
// arguments). Delivery is immediate, in the order the listeners were added. Misuse of a
// signature throws ComEventException with the bus's fixed message.
//
//   ComEventCenter::AddListener(ComEventTypeEnum::AddItem, EventCallBack(this, &BowsManager::AddBow));
//   ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 3, 1);   // (int, int)
//   ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "金币不足");  // text is std::string
//
// Broadcast takes its signature from the argument types (a string literal counts as
// std::string); name the types to be explicit: Broadcast<int, Entity*>(e, id, nullptr).
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/ComEventTypeEnum.h"
#include "framework/EventCallBack.h"

class ComEventException : public std::exception {
 public:
  explicit ComEventException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

namespace eventbus {
template <class A>
struct BusArg {
  using type = std::decay_t<A>;
};
template <class A>
  requires std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>
struct BusArg<A> {
  using type = std::string;
};
template <class A>
using BusArgT = typename BusArg<A>::type;
}  // namespace eventbus

class ComEventCenter {
 public:
  template <class... A>
  static void AddListener(ComEventTypeEnum eventType, EventCallBack<A...> callBack) {
    auto& table = Table();
    auto it = table.find(eventType);
    if (it == table.end()) it = table.emplace(eventType, nullptr).first;
    Chain* chain = it->second.get();
    const std::type_index sig = typeid(EventCallBack<A...>);
    if (chain && chain->signature != sig)
      ThrowAddError(eventType, chain->signatureName(), EventCallBack<A...>::SignatureName());
    if (!callBack) return;
    if (!chain) {
      auto fresh = std::make_unique<TypedChain<A...>>();
      fresh->list = std::make_shared<const std::vector<EventCallBack<A...>>>(1, std::move(callBack));
      it->second = std::move(fresh);
      return;
    }
    auto& typed = static_cast<TypedChain<A...>&>(*chain);
    auto next = std::make_shared<std::vector<EventCallBack<A...>>>(*typed.list);
    next->push_back(std::move(callBack));
    typed.list = std::move(next);
  }

  template <class... A>
  static void RemoveListener(ComEventTypeEnum eventType, const EventCallBack<A...>& callBack) {
    auto& table = Table();
    auto it = table.find(eventType);
    if (it == table.end()) ThrowNoEntry(eventType);
    Chain* chain = it->second.get();
    if (!chain) ThrowNoChain(eventType);
    if (chain->signature != std::type_index(typeid(EventCallBack<A...>)))
      ThrowRemoveTypeError(eventType, chain->signatureName(), EventCallBack<A...>::SignatureName());
    auto& typed = static_cast<TypedChain<A...>&>(*chain);
    const auto& list = *typed.list;
    for (auto i = list.size(); i-- > 0;) {
      if (!(list[i] == callBack)) continue;
      if (list.size() == 1) {
        table.erase(it);
        return;
      }
      auto next = std::make_shared<std::vector<EventCallBack<A...>>>(list);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      typed.list = std::move(next);
      return;
    }
  }

  template <class... A>
  static void Broadcast(ComEventTypeEnum eventType, A&&... args) {
    BroadcastAs<eventbus::BusArgT<A>...>(eventType, args...);
  }

  // Shorthands that make the callback: AddListener(e, this, &Panel::CallBack).
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static void AddListener(ComEventTypeEnum eventType, T* target, M method) {
    AddListener(eventType, EventCallBack(target, method));
  }
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static void RemoveListener(ComEventTypeEnum eventType, T* target, M method) {
    RemoveListener(eventType, EventCallBack(target, method));
  }

 private:
  struct Chain {
    explicit Chain(std::type_index s) : signature(s) {}
    virtual ~Chain() = default;
    virtual std::string signatureName() const = 0;
    std::type_index signature;
  };
  template <class... A>
  struct TypedChain final : Chain {
    TypedChain() : Chain(typeid(EventCallBack<A...>)) {}
    std::string signatureName() const override { return EventCallBack<A...>::SignatureName(); }
    // Replaced, never changed in place, so a running broadcast keeps the chain it began with.
    std::shared_ptr<const std::vector<EventCallBack<A...>>> list;
  };
  // An entry whose pointer is null holds no chain.
  using EventTable = std::unordered_map<ComEventTypeEnum, std::unique_ptr<Chain>>;

  template <class... S, class... A>
  static void BroadcastAs(ComEventTypeEnum eventType, const A&... args) {
    auto& table = Table();
    auto it = table.find(eventType);
    if (it == table.end()) return;
    Chain* chain = it->second.get();
    if (!chain || chain->signature != std::type_index(typeid(EventCallBack<S...>))) ThrowBroadcastError(eventType);
    auto snapshot = static_cast<TypedChain<S...>&>(*chain).list;
    for (const auto& cb : *snapshot) cb(args...);
  }

  static EventTable& Table();
  [[noreturn]] static void ThrowAddError(ComEventTypeEnum e, const std::string& current, const std::string& offered);
  [[noreturn]] static void ThrowNoEntry(ComEventTypeEnum e);
  [[noreturn]] static void ThrowNoChain(ComEventTypeEnum e);
  [[noreturn]] static void ThrowRemoveTypeError(ComEventTypeEnum e, const std::string& current,
                                                const std::string& offered);
  [[noreturn]] static void ThrowBroadcastError(ComEventTypeEnum e);
};
