// Base of everything that lives in a scene, and the weak handle that game code keeps.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace qm {

// Thrown when game code goes through a handle whose object is gone. The frame loop
// catches it, logs it and carries on with the next callback.
struct TargetGone : std::logic_error {
  using std::logic_error::logic_error;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int objectId() const { return id_; }
  // True from Destroy() until the object is gone at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

 private:
  template <class T> friend class Handle;
  friend class Engine;
  std::shared_ptr<char> alive_;
  int id_;
  bool destroyPending_ = false;
};

// A stored reference to an object or component. It reads null once its target is
// destroyed, so "when it still exists" checks are plain null checks. Raw pointers are only
// for the current call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p) {
    if (p) token_ = static_cast<const Object*>(p)->alive_;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const {
    T* p = get();
    if (!p) throw TargetGone("a handle whose object is gone");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void reset() { ptr_ = nullptr; token_.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

// Checks a raw pointer that may come from a handle that was read earlier in this call.
template <class T>
T* Ensure(T* p, const char* what = "null object") {
  if (!p) throw TargetGone(what);
  return p;
}

}  // namespace qm
