#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Prefab.h"

// Keeps a pool alive as long as the holder of its objects, so that hazards still on the field
// after their owner died can go back to it.
class HazardPoolKeeper final : public engine::Component {
 public:
  std::shared_ptr<void> pool;
};

// A pool of one arena hazard: copies of `prefab` made at the owner's position (`at`, read at
// each copy) under a holder object of their own, taken active, returned inactive; returning
// one twice is a PoolError. The holder is a root object that keeps the pool alive, so the
// hazards outlive whoever placed them; it goes with its scene. The prefab must outlive the
// pool (registered ones do).
template <typename T>
class HazardPool {
 public:
  static constexpr int kCapacity = 10;
  static constexpr int kMaxKept = 10000;

  using Hook = std::function<void(T&)>;
  struct Hooks {
    Hook onCreate;   // a new copy, before its first use
    Hook onTake;     // a waiting copy, just before it is activated again (none: never reset)
    Hook onDestroy;  // a copy about to be destroyed by the pool
  };

  static std::shared_ptr<HazardPool> Make(const std::string& holderName, const engine::Prefab* prefab,
                                          std::function<engine::Vector3()> at, Hooks hooks = {}) {
    std::shared_ptr<HazardPool> pool(new HazardPool(holderName, prefab, std::move(at), std::move(hooks)));
    if (engine::Transform* h = pool->holder_.get()) h->gameObject().AddComponent<HazardPoolKeeper>().pool = pool;
    return pool;
  }
  // The callback a hazard calls when it is done: back to `pool`, or destroyed when the pool
  // is gone.
  static std::function<void(T&)> Returner(std::weak_ptr<HazardPool> pool) {
    return [pool](T& done) {
      if (std::shared_ptr<HazardPool> p = pool.lock()) {
        p->Return(done);
      } else {
        engine::Destroy(done.gameObject());
      }
    };
  }

  HazardPool(const HazardPool&) = delete;
  HazardPool& operator=(const HazardPool&) = delete;
  // The holder's end takes the copies with it.
  ~HazardPool() { ending_ = true; }

  // A hazard, active; null without a template or when its copy lacks T.
  T* Take() {
    if (!prefab_) return nullptr;
    engine::Ref<T> item = pool_.Get();
    return item.get();
  }
  void Return(T& item) { pool_.Release(&item); }
  // Destroys the hazards that wait in the pool.
  void Clear() { pool_.Clear(); }
  engine::Transform* holder() const { return holder_.get(); }
  int CountActive() const { return pool_.CountActive(); }
  int CountInactive() const { return pool_.CountInactive(); }

 private:
  HazardPool(const std::string& holderName, const engine::Prefab* prefab, std::function<engine::Vector3()> at,
             Hooks hooks)
      : prefab_(prefab),
        at_(std::move(at)),
        holder_(&engine::GameObject::Create(holderName).transform()),
        pool_(Options(std::move(hooks))) {}

  typename engine::ObjectPool<engine::Ref<T>>::Options Options(Hooks hooks) {
    typename engine::ObjectPool<engine::Ref<T>>::Options o;
    o.create = [this, onCreate = std::move(hooks.onCreate)]() -> engine::Ref<T> {
      if (!prefab_) return {};
      const engine::Vector3 where = at_ ? at_() : engine::Vector3{};
      T* item = engine::Instantiate(*prefab_, where, 0.0f, holder_.get()).template GetComponentInChildren<T>();
      if (item && onCreate) onCreate(*item);
      return item;
    };
    o.onGet = [onTake = std::move(hooks.onTake)](engine::Ref<T>& item) {
      if (!item) return;
      // A fresh copy is active already; a waiting one is reset before it starts again.
      if (onTake && !item->gameObject().activeSelf()) onTake(*item);
      item->gameObject().SetActive(true);
    };
    o.onRelease = [](engine::Ref<T>& item) {
      if (item) item->gameObject().SetActive(false);
    };
    o.onDestroy = [this, onDestroy = std::move(hooks.onDestroy)](engine::Ref<T>& item) {
      if (!item || ending_) return;
      if (onDestroy) onDestroy(*item);
      engine::Destroy(item->gameObject());
    };
    o.collectionCheck = true;
    o.defaultCapacity = kCapacity;
    o.maxSize = kMaxKept;
    return o;
  }

  const engine::Prefab* prefab_;
  std::function<engine::Vector3()> at_;
  engine::Ref<engine::Transform> holder_;
  bool ending_ = false;
  engine::ObjectPool<engine::Ref<T>> pool_;  // last: it goes first, while the rest still stands
};
