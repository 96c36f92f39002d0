// The live instances of one component kind, in creation order, for the systems that visit
// them (queries, fixed steps, agents) without walking the whole scene.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qm {

template <class T>
class InstanceList {
 public:
  void Add(T* item) { items_.push_back(item); }
  // Removal during a visit only clears the slot (the visit's indices stay valid); the
  // list closes the gaps when the outermost visit ends.
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (visiting_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }
  // Calls fn for each instance, creation order; instances added during the visit are
  // visited too, removed ones are skipped.
  template <class F>
  void ForEach(F&& fn) {
    struct Visit {
      InstanceList& list;
      explicit Visit(InstanceList& l) : list(l) { ++list.visiting_; }
      ~Visit() {
        if (--list.visiting_ == 0 && list.holes_) {
          list.items_.erase(std::remove(list.items_.begin(), list.items_.end(), nullptr), list.items_.end());
          list.holes_ = false;
        }
      }
    } visit(*this);
    for (size_t i = 0; i < items_.size(); ++i)
      if (T* item = items_[i]) fn(item);
  }
  // Direct read for hot loops that call no game code (may hold null slots mid-visit).
  const std::vector<T*>& items() const { return items_; }
  size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  int visiting_ = 0;
  bool holes_ = false;
};

}  // namespace qm
