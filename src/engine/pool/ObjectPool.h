#pragma once
#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Thrown when an object is released to a pool that already holds it.
class PoolError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A pool of reusable objects. The pool never resets an object: whatever `onGet` does not
// set keeps the value of the object's last use. Objects released while the pool already
// holds `maxSize` inactive ones are handed to `onDestroy` instead.
template <typename T>
class ObjectPool {
 public:
  using Create = std::function<T()>;
  using Action = std::function<void(T&)>;

  struct Options {
    Create create;
    Action onGet;
    Action onRelease;
    Action onDestroy;
    bool collectionCheck = true;
    int defaultCapacity = 10;
    int maxSize = 10000;
  };

  explicit ObjectPool(Options options) : options_(std::move(options)) {
    if (!options_.create) throw std::invalid_argument("ObjectPool needs a create callback");
    if (options_.maxSize <= 0) throw std::invalid_argument("ObjectPool maxSize must be positive");
    inactive_.reserve(static_cast<size_t>(std::max(0, options_.defaultCapacity)));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() { Clear(); }

  T Get() {
    T item;
    if (inactive_.empty()) {
      item = options_.create();
      ++countAll_;
    } else {
      item = std::move(inactive_.back());
      inactive_.pop_back();
    }
    if (options_.onGet) options_.onGet(item);
    return item;
  }

  void Release(T item) {
    if (options_.collectionCheck &&
        std::find(inactive_.begin(), inactive_.end(), item) != inactive_.end()) {
      throw PoolError("Trying to release an object that has already been released to the pool.");
    }
    if (options_.onRelease) options_.onRelease(item);
    if (static_cast<int>(inactive_.size()) < options_.maxSize) {
      inactive_.push_back(std::move(item));
    } else {
      --countAll_;
      if (options_.onDestroy) options_.onDestroy(item);
    }
  }

  // Makes objects with `make` until `count` exist, handed out or waiting (never more than
  // `maxSize` waiting). `make` gives an object as it is once released. Done before play, it keeps
  // the pool from making objects mid-frame. They are handed out in the order they were made, as
  // fresh ones would be. Stops at the first object `make` cannot make.
  void Prewarm(int count, const Create& make) {
    std::vector<T> made;
    const int room = options_.maxSize - static_cast<int>(inactive_.size());
    for (int i = countAll_; i < count && static_cast<int>(made.size()) < room; ++i) {
      T item = make();
      if constexpr (std::is_constructible_v<bool, T>) {
        if (!item) break;
      }
      ++countAll_;
      made.push_back(std::move(item));
    }
    // Released ones are taken first; the new ones after them, the first made first.
    inactive_.insert(inactive_.begin(), std::make_move_iterator(made.rbegin()), std::make_move_iterator(made.rend()));
  }

  // Destroys every inactive object; objects handed out stay with their users.
  void Clear() {
    if (options_.onDestroy) {
      for (auto& item : inactive_) options_.onDestroy(item);
    }
    countAll_ -= static_cast<int>(inactive_.size());
    inactive_.clear();
  }

  int CountAll() const { return countAll_; }
  int CountInactive() const { return static_cast<int>(inactive_.size()); }
  int CountActive() const { return countAll_ - CountInactive(); }

 private:
  Options options_;
  std::vector<T> inactive_;
  int countAll_ = 0;
};

}  // namespace engine
