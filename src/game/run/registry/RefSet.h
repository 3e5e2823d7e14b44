#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

// A set of engine objects by handle, each held at most once, with constant-time add, remove
// and membership through the handle slot, and no allocation once it has grown. Iteration
// order is the order of adding, except that a removal moves the last entry into the freed
// place. It refers to the objects and owns none; an object destroyed without being removed
// stays as a dead entry (which tests false) until removed or replaced.
template <typename T>
class RefSet {
 public:
  const std::vector<engine::Ref<T>>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  bool Contains(const engine::Ref<T>& ref) const {
    const int32_t i = IndexOf(ref.slot());
    return i >= 0 && items_[static_cast<size_t>(i)] == ref;
  }

  // False when it was already held.
  bool Add(const engine::Ref<T>& ref) {
    if (!ref) return false;
    const uint32_t slot = ref.slot();
    if (slot >= index_.size()) index_.resize(static_cast<size_t>(slot) * 2 + 16, -1);
    int32_t& i = index_[slot];
    if (i >= 0) {
      engine::Ref<T>& held = items_[static_cast<size_t>(i)];
      if (held == ref) return false;
      held = ref;  // a dead entry whose slot the new object reuses
      return true;
    }
    i = static_cast<int32_t>(items_.size());
    items_.push_back(ref);
    return true;
  }

  // False when it was not held.
  bool Remove(const engine::Ref<T>& ref) {
    const int32_t i = IndexOf(ref.slot());
    if (i < 0 || !(items_[static_cast<size_t>(i)] == ref)) return false;
    index_[ref.slot()] = -1;
    const size_t last = items_.size() - 1;
    if (static_cast<size_t>(i) != last) {
      items_[static_cast<size_t>(i)] = items_[last];
      index_[items_[static_cast<size_t>(i)].slot()] = i;
    }
    items_.pop_back();
    return true;
  }

  void Clear() {
    for (const auto& r : items_) index_[r.slot()] = -1;
    items_.clear();
  }

 private:
  int32_t IndexOf(uint32_t slot) const { return slot < index_.size() ? index_[slot] : -1; }

  std::vector<engine::Ref<T>> items_;
  std::vector<int32_t> index_;  // by handle slot: position in items_, or -1
};
