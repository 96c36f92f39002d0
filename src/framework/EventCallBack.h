// Listener callbacks of the event bus: a target object and one of its methods, or a free
// function. Two callbacks are equal when target and method are equal, so a callback made
// anew for the same object and method removes the one added earlier:
//
//   ComEventCenter::AddListener(ComEventTypeEnum::ShowTips, EventCallBack(this, &GameManager::ShowTips));
//   ComEventCenter::RemoveListener(ComEventTypeEnum::ShowTips, EventCallBack(this, &GameManager::ShowTips));
//
// The signature is the list of plain argument types: a method taking `const std::string&`
// and one taking `std::string` both make an EventCallBack<std::string>.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace qm { class Entity; }

namespace eventbus {

template <class P>
inline constexpr bool kByValueOrConstRef =
    !std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>;

template <class P, class A>
inline constexpr bool kParamFits = std::is_same_v<std::decay_t<P>, A> && kByValueOrConstRef<P>;

// Readable type names for the bus's error messages.
std::string DemangledTypeName(const std::type_info& t);

template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, long>) return "long";
  else if constexpr (std::is_same_v<T, long long>) return "long long";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else return DemangledTypeName(typeid(T));  // also right for pointers to incomplete classes
}

}  // namespace eventbus

template <class... Args>
class EventCallBack {
  static_assert(sizeof...(Args) <= 5, "the bus carries at most five arguments");
  static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                "signature types are plain value types");

 public:
  EventCallBack() = default;

  template <class T, class C, class... P>
    requires(std::is_convertible_v<T*, C*> && sizeof...(P) == sizeof...(Args) &&
             (eventbus::kParamFits<P, Args> && ...))
  EventCallBack(T* target, void (C::*method)(P...)) {
    Bind<C, void (C::*)(P...)>(static_cast<C*>(target), method);
  }

  template <class T, class C, class... P>
    requires(std::is_convertible_v<const T*, const C*> && sizeof...(P) == sizeof...(Args) &&
             (eventbus::kParamFits<P, Args> && ...))
  EventCallBack(T* target, void (C::*method)(P...) const) {
    Bind<const C, void (C::*)(P...) const>(static_cast<const C*>(target), method);
  }

  template <class... P>
    requires(sizeof...(P) == sizeof...(Args) && (eventbus::kParamFits<P, Args> && ...))
  EventCallBack(void (*fn)(P...)) {
    using F = void (*)(P...);
    if (!fn) return;
    Store(fn);
    kind_ = &typeid(F);
    same_ = &SameBits<F>;
    invoke_ = [](const EventCallBack& self, const Args&... args) { self.template Load<F>()(args...); };
  }

  void operator()(const Args&... args) const {
    if (invoke_) invoke_(*this, args...);
  }
  explicit operator bool() const { return invoke_ != nullptr; }
  const void* target() const { return target_; }

  friend bool operator==(const EventCallBack& a, const EventCallBack& b) {
    if (!a.invoke_ || !b.invoke_) return !a.invoke_ && !b.invoke_;
    return a.target_ == b.target_ && *a.kind_ == *b.kind_ && a.same_(a, b);
  }

  // "EventCallBack" or "EventCallBack<int, Entity*>": tells signatures apart in messages.
  static std::string SignatureName() {
    if constexpr (sizeof...(Args) == 0) {
      return "EventCallBack";
    } else {
      std::string s = "EventCallBack<";
      bool first = true;
      ((s += (first ? "" : ", ") + eventbus::TypeName<Args>(), first = false), ...);
      return s + ">";
    }
  }

 private:
  // Member-function pointers of any class fit here (two words in the Itanium ABI).
  static constexpr std::size_t kBits = 4 * sizeof(void*);

  template <class Obj, class M>
  void Bind(Obj* target, M method) {
    if (!target || !method) return;
    Store(method);
    target_ = const_cast<void*>(static_cast<const void*>(target));
    kind_ = &typeid(M);
    same_ = &SameBits<M>;
    invoke_ = [](const EventCallBack& self, const Args&... args) {
      (static_cast<Obj*>(self.target_)->*self.template Load<M>())(args...);
    };
  }

  template <class M>
  void Store(M m) {
    static_assert(sizeof(M) <= kBits && std::is_trivially_copyable_v<M>);
    std::memcpy(bits_, &m, sizeof(M));
  }
  template <class M>
  M Load() const {
    M m;
    std::memcpy(&m, bits_, sizeof(M));
    return m;
  }
  template <class M>
  static bool SameBits(const EventCallBack& a, const EventCallBack& b) {
    return a.template Load<M>() == b.template Load<M>();
  }

  alignas(std::max_align_t) unsigned char bits_[kBits] = {};
  void* target_ = nullptr;
  const std::type_info* kind_ = nullptr;
  bool (*same_)(const EventCallBack&, const EventCallBack&) = nullptr;
  void (*invoke_)(const EventCallBack&, const Args&...) = nullptr;
};

template <class T, class C, class... P>
EventCallBack(T*, void (C::*)(P...)) -> EventCallBack<std::decay_t<P>...>;
template <class T, class C, class... P>
EventCallBack(T*, void (C::*)(P...) const) -> EventCallBack<std::decay_t<P>...>;
template <class... P>
EventCallBack(void (*)(P...)) -> EventCallBack<std::decay_t<P>...>;

template <class... Args>
using CallBack = EventCallBack<Args...>;
