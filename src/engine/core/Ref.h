#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Thrown by `Ref<T>::operator->` and `operator*` on a handle whose target is gone.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A generational handle to an engine object, or to an interface of one. It tests false once
// its target is destroyed (or was never set); dereferencing it then throws instead of
// touching freed memory. Copy freely; it owns nothing.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  // From an object that is both an engine Object and a T (the common case).
  template <typename U, std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>, int> = 0>
  Ref(U* target) {  // NOLINT: implicit, like a pointer
    if (target) Set(static_cast<T*>(target), *target);
  }
  // From an interface pointer and the object that implements it.
  Ref(T* target, const Object& owner) {
    if (target) Set(target, owner);
  }
  template <typename U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Ref(const Ref<U>& other)  // NOLINT
      : ptr_(other.ptr_), slot_(other.slot_), generation_(other.generation_) {}

  // An interface handle to whatever `obj` is, or null when it does not implement T.
  static Ref Cast(Object* obj) {
    if (!obj) return {};
    T* t = dynamic_cast<T*>(obj);
    return t ? Ref(t, *obj) : Ref();
  }
  template <typename U>
  static Ref Cast(const Ref<U>& other) {
    U* u = other.get();
    if (!u) return {};
    T* t = dynamic_cast<T*>(u);
    if (!t) return {};
    Ref r;
    r.ptr_ = t;
    r.slot_ = other.slot_;
    r.generation_ = other.generation_;
    return r;
  }

  T* get() const { return ptr_ && handles::Alive(slot_, generation_) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  void reset() { *this = Ref(); }

  // Handles are equal when they name the same target (two dead handles of one target stay equal).
  bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_ && ptr_ == o.ptr_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  bool operator<(const Ref& o) const {
    return slot_ != o.slot_ ? slot_ < o.slot_ : generation_ < o.generation_;
  }

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }
  size_t Hash() const { return (static_cast<size_t>(slot_) << 32) ^ generation_; }

 private:
  template <typename U>
  friend class Ref;

  void Set(T* target, const Object& owner) {
    ptr_ = target;
    slot_ = owner.handleSlot();
    generation_ = owner.handleGeneration();
  }
  T& Deref() const {
    T* p = get();
    if (!p) throw DeadReference("use of a destroyed or missing object");
    return *p;
  }

  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept { return r.Hash(); }
};
