#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Prefab.h"

// A pool of copies of a template, each made under a holder and handed out as its component T.
// Users hand each copy back exactly once, so there is no double-return check. A copy returned
// while `maxKept` wait already is destroyed. Without a template, or with one that lacks T,
// nothing is handed out and the fault is logged once.
template <typename T>
class TemplatePool {
 public:
  using Action = std::function<void(T&)>;

  // `owner` names the pool in its log lines; the template and holder are read at each copy.
  TemplatePool(std::string owner, int capacity, int maxKept, Action onGet, Action onRelease)
      : owner_(std::move(owner)), pool_(Options(capacity, maxKept, std::move(onGet), std::move(onRelease))) {}

  const engine::Prefab* prefab = nullptr;  // not owned
  engine::Ref<engine::Transform> holder;

  T* Take() {
    if (!prefab) return Refuse("no template");
    engine::Ref<T> item = pool_.Get();
    if (!item) {
      pool_.Release(item);  // keeps the count of handed-out copies true
      return Refuse("the template lacks the pooled component");
    }
    return item.get();
  }
  void Return(T& item) { pool_.Release(&item); }
  // Makes copies ahead, inactive and not yet awake, until `count` exist (see
  // ObjectPool::Prewarm); nothing without a template and a holder.
  void Prewarm(int count) {
    if (!prefab || !holder) return;
    pool_.Prewarm(count, [this]() -> engine::Ref<T> {
      return engine::InstantiateInactive(*prefab, holder.get()).template GetComponent<T>();
    });
  }
  int CountActive() const { return pool_.CountActive(); }
  int CountAll() const { return pool_.CountAll(); }

 private:
  typename engine::ObjectPool<engine::Ref<T>>::Options Options(int capacity, int maxKept, Action onGet,
                                                               Action onRelease) {
    typename engine::ObjectPool<engine::Ref<T>>::Options o;
    o.create = [this]() -> engine::Ref<T> {
      if (!prefab || !holder) return {};
      return engine::Instantiate(*prefab, holder.get()).template GetComponent<T>();
    };
    o.onGet = [get = std::move(onGet)](engine::Ref<T>& item) {
      if (item && get) get(*item);
    };
    o.onRelease = [release = std::move(onRelease)](engine::Ref<T>& item) {
      if (item && release) release(*item);
    };
    o.onDestroy = [](engine::Ref<T>& item) {
      if (item) engine::Destroy(item->gameObject());
    };
    o.collectionCheck = false;
    o.defaultCapacity = capacity;
    o.maxSize = maxKept;
    return o;
  }
  T* Refuse(const std::string& why) {
    if (!warned_) engine::Debug::LogError(owner_ + ": " + why + "; nothing is shown");
    warned_ = true;
    return nullptr;
  }

  std::string owner_;
  bool warned_ = false;
  engine::ObjectPool<engine::Ref<T>> pool_;
};
