/*
 * Turns changes of state into callbacks and runs the callbacks of each frame. Refresh carries the
 * active state down a tree, waking, enabling or disabling components on the way. A newly enabled
 * component waits in the start queue, and its update entry becomes runnable once RunStarts takes
 * it up. The fixed, normal and late updates walk one shared list, where a removed component leaves
 * a hole until the list is compacted. Destroy requests wait in queues of Refs and end in
 * DestroyNow, which runs the callbacks of a whole tree before freeing it.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/FrameProfile.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/CacheHints.h"
#include "engine/log/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct TimedDestroy {
  Ref<Object> target;
  // An absolute time on the clock of Time::timeAsDouble, not a remaining delay.
  double due;
};

// A component with per-frame work and the phases its class defines, kept beside the pointer
// so that a phase passes over the others without touching them.
struct UpdateEntry {
  Component* component;
  uint8_t phases;
  // Enabled and started, mirrored here: the pools of a run hold many sleeping objects, whose
  // components a phase then passes without touching them.
  bool runnable;
};

// holes counts the entries with a null component. iterating is the nesting depth of running
// phases; while it is above zero the list must not be compacted.
struct LifeState {
  std::vector<UpdateEntry> updateList;
  size_t holes = 0;
  int iterating = 0;
  std::vector<Ref<Component>> startQueue;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<TimedDestroy> timed;
};
LifeState& S() {
  static LifeState s;
  return s;
}

}  // namespace

void Lifecycle::CompactUpdateList() {
  LifeState& s = S();
  // Erasing would shift entries under a running phase, so that case waits. Otherwise it takes at
  // least 64 holes making up half the list: 64 holes in 128 entries are cleared, 64 in 129 stay.
  if (s.iterating > 0 || s.holes < 64 || s.holes * 2 < s.updateList.size()) return;
  std::erase_if(s.updateList, [](const UpdateEntry& e) { return !e.component; });
  // The erase keeps the update order but moves entries, so each survivor needs its new index for
  // SyncRunnable and Unregister to find it.
  for (size_t i = 0; i < s.updateList.size(); ++i) s.updateList[i].component->updateIndex_ = static_cast<int32_t>(i);
  s.holes = 0;
}

namespace {
template <typename Fn>
void ForEachLive(uint8_t phase, Fn&& fn) {
  LifeState& s = S();
  ++s.iterating;
  // The size is read once: components registered during this phase lie beyond n and are first
  // visited in a later pass.
  const size_t n = s.updateList.size();
  // Components and their transforms lie scattered over the heap: ask for the ones a few
  // entries ahead, the component first and its transform once the component has arrived.
  constexpr size_t kAhead = 4;
  auto due = [&](size_t at) -> const Component* {
    if (at >= n) return nullptr;
    const UpdateEntry& e = s.updateList[at];
    return (e.phases & phase) && e.runnable ? e.component : nullptr;
  };
  for (size_t i = 0; i < n; ++i) {
    // At i = 10 this hints the component of entry 18 and the transform of entry 14. Asking for the
    // transform reads the component, which was hinted four passes earlier.
    if (const Component* next = due(i + 2 * kAhead)) detail::CacheHints::Object(next, 3);
    if (const Component* next = due(i + kAhead)) detail::CacheHints::World(next->transform());
    const UpdateEntry e = s.updateList[i];
    if (!((e.phases & phase) && e.runnable && e.component && e.component->isActiveAndEnabled())) continue;
    if (FrameProfile::enabled()) {
      FrameProfile::Begin(typeid(*e.component).name());
      fn(*e.component);
      FrameProfile::End();
    } else {
      fn(*e.component);
    }
  }
  --s.iterating;
  Lifecycle::CompactUpdateList();
}
}  // namespace

// --- hierarchy ---------------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>* Lifecycle::OwnerList(GameObject& go) {
  if (go.parent_) return &go.parent_->children_;
  return go.scene_ ? &go.scene_->roots_ : nullptr;
}

void Lifecycle::Reparent(GameObject& go, GameObject* newParent) {
  // OwnerList goes by parent_ and scene_, so the old list is fetched before they change and the
  // new one after, at the final push_back.
  auto* from = OwnerList(go);
  std::unique_ptr<GameObject> owned;
  for (auto it = from->begin(); it != from->end(); ++it) {
    if (it->get() == &go) {
      owned = std::move(*it);
      from->erase(it);
      break;
    }
  }
  Scene* scene = newParent ? newParent->scene_ : go.scene_;
  go.parent_ = newParent;
  go.transform().parent_ = newParent ? &newParent->transform() : nullptr;
  go.transform().MarkDirty();
  if (scene != go.scene_) {
    struct Walk {
      static void Set(GameObject& g, Scene* sc) {
        g.scene_ = sc;
        for (auto& child : g.children_) Set(*child, sc);
      }
    };
    Walk::Set(go, scene);
  }
  OwnerList(go)->push_back(std::move(owned));
}

void Lifecycle::MoveToScene(GameObject& root, Scene& scene) {
  // Scenes own only roots, so a child passed in takes its whole tree along, from the topmost
  // ancestor down.
  GameObject* top = &root;
  while (top->parent_) top = top->parent_;
  if (top->scene_ == &scene) return;
  auto* from = OwnerList(*top);
  std::unique_ptr<GameObject> owned;
  for (auto it = from->begin(); it != from->end(); ++it) {
    if (it->get() == top) {
      owned = std::move(*it);
      from->erase(it);
      break;
    }
  }
  struct Walk {
    static void Set(GameObject& g, Scene* sc) {
      g.scene_ = sc;
      for (auto& child : g.children_) Set(*child, sc);
    }
  };
  Walk::Set(*top, &scene);
  scene.roots_.push_back(std::move(owned));
  // The two scenes may differ in being loaded or under construction, so the tree's active state is
  // worked out again.
  Refresh(*top);
}

GameObject& Lifecycle::CreateObject(std::string name, Transform* parent, bool constructing) {
  GameObject* parentGo = parent ? &parent->gameObject() : nullptr;
  Scene* scene = parentGo ? parentGo->scene_ : SceneManager::SceneForNewObjects();
  // Uses new because the constructor is private and std::make_unique could not reach it.
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
  GameObject& go = *owned;
  go.parent_ = parentGo;
  go.transform().parent_ = parent;
  go.constructing_ = constructing;
  if (parentGo) {
    parentGo->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  // Needs the parent and scene links set above. While constructing_ is set the wanted state is
  // false, as it already is on a new object, so no callback runs before EndConstruction.
  Refresh(go);
  return go;
}

void Lifecycle::EndConstruction(GameObject& go) {
  go.constructing_ = false;
  Refresh(go);
}

// --- life cycle --------------------------------------------------------------------------

void Lifecycle::Register(Component& c) {
  if (dynamic_cast<Transform*>(&c)) return;  // transforms have no per-frame work
  constexpr uint8_t kPhases =
      Component::kFixedUpdateCallback | Component::kUpdateCallback | Component::kLateUpdateCallback;
  const uint8_t phases = c.callbacks_ & kPhases;
  if (!phases) return;
  LifeState& s = S();
  c.updateIndex_ = static_cast<int32_t>(s.updateList.size());
  s.updateList.push_back({&c, phases, c.enabledState_ && c.started_});
}

void Lifecycle::SyncRunnable(Component& c) {
  LifeState& s = S();
  const auto i = static_cast<size_t>(c.updateIndex_);
  // The entry must point back at c; otherwise a component without an entry could change that of
  // another.
  if (c.updateIndex_ >= 0 && i < s.updateList.size() && s.updateList[i].component == &c) {
    s.updateList[i].runnable = c.enabledState_ && c.started_;
  }
}

void Lifecycle::Unregister(Component& c) {
  LifeState& s = S();
  if (c.updateIndex_ >= 0 && static_cast<size_t>(c.updateIndex_) < s.updateList.size() &&
      s.updateList[static_cast<size_t>(c.updateIndex_)].component == &c) {
    // Blanked rather than erased, so a running phase keeps its place and the indices of later
    // components stay right.
    s.updateList[static_cast<size_t>(c.updateIndex_)] = {nullptr, 0, false};
    ++s.holes;
  }
  c.updateIndex_ = -1;
}

void Lifecycle::EnableComponent(Component& c) {
  GameObject& go = *c.gameObject_;
  if (!go.activeInHierarchy_ || c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the call, so that a nested enable from within Awake does not wake the component
    // twice.
    c.awoken_ = true;
    Guard([&] { c.Awake(); });
    // Awake may have switched its own object off, and then OnEnable must not follow.
    if (!go.activeInHierarchy_ || c.destroyed_) return;
  }
  if (c.enabled_ && !c.enabledState_) {
    c.enabledState_ = true;
    SyncRunnable(c);
    Guard([&] { c.OnEnable(); });
    // Start is queued at most once at a time. A component switched off before its turn is passed
    // over by RunStarts and queued again here at its next enabling.
    if (!c.started_ && !c.startQueued_ && c.enabledState_) {
      c.startQueued_ = true;
      S().startQueue.push_back(Ref<Component>(&c));
    }
  }
}

void Lifecycle::DisableComponent(Component& c) {
  if (!c.enabledState_) return;
  c.enabledState_ = false;
  SyncRunnable(c);
  Guard([&] { c.OnDisable(); });
  // Comes after OnDisable so that it also covers routines started by that callback.
  RoutineScheduler::StopAll(&c);
}

void Lifecycle::RefreshComponent(Component& c) {
  // A disabled component on an active object is still woken, just not enabled.
  if (c.gameObject_->activeInHierarchy_) EnableComponent(c);
  // Not an else: for a disabled component on an active object both lines run, and this one returns
  // early unless it had been enabled.
  if (!c.gameObject_->activeInHierarchy_ || !c.enabled_) DisableComponent(c);
}

void Lifecycle::SetActiveState(GameObject& go, bool parentActive) {
  bool active = parentActive && go.activeSelf_ && !go.constructing_ && !go.destroying_;
  // Children depend on this object's state, so when it stays the same nothing below needs a visit.
  if (active == go.activeInHierarchy_) return;
  // Stored before the callbacks run: they see the new state, and a nested SetActive compares
  // against it.
  go.activeInHierarchy_ = active;
  if (active) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
      if (!go.activeInHierarchy_) return;  // a callback deactivated it again
      EnableComponent(*go.components_[i]);
    }
  } else {
    for (size_t i = 0; i < go.components_.size(); ++i) {
      // A callback switched the object on again. That nested call has handled the components and
      // children, so this outdated walk ends.
      if (go.activeInHierarchy_) return;
      DisableComponent(*go.components_[i]);
    }
  }
  for (size_t i = 0; i < go.children_.size(); ++i) {
    SetActiveState(*go.children_[i], go.activeInHierarchy_);
  }
}

void Lifecycle::Refresh(GameObject& go) {
  // A root has no parent to ask; it counts as under an active one only when its scene is loaded
  // and no longer under construction.
  bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_
                                 : (go.scene_ != nullptr && !go.scene_->constructing_ && go.scene_->loaded_);
  SetActiveState(go, parentActive);
}

// --- destruction -------------------------------------------------------------------------

void Lifecycle::DisableTree(GameObject& go) {
  // Set first, because SetActiveState then works out false for this object and no callback can
  // switch it on again.
  go.destroying_ = true;
  if (go.activeInHierarchy_) {
    go.activeInHierarchy_ = false;
    for (size_t i = 0; i < go.components_.size(); ++i) DisableComponent(*go.components_[i]);
  }
  for (size_t i = 0; i < go.children_.size(); ++i) DisableTree(*go.children_[i]);
}

// DestroyNow calls this after DisableTree has gone through the whole tree, so each OnDestroy finds
// the tree disabled.
void Lifecycle::DestroyCallbacks(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.destroyed_) continue;
    c.destroyed_ = true;
    RoutineScheduler::StopAll(&c);
    // OnDestroy pairs with Awake: a component that was never woken gets neither.
    if (c.awoken_) Guard([&] { c.OnDestroy(); });
  }
  for (size_t i = 0; i < go.children_.size(); ++i) DestroyCallbacks(*go.children_[i]);
}

void Lifecycle::DestroyNow(Object& obj) {
  if (auto* go = dynamic_cast<GameObject*>(&obj)) {
    // An OnDestroy in this tree may ask to destroy the object again. The transform, always in
    // front, is marked by then, and the outer call finishes the work.
    if (go->destroying_ && go->components_.front()->destroyed_) return;
    DisableTree(*go);
    DestroyCallbacks(*go);
    auto* list = OwnerList(*go);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == go; });
    if (it == list->end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    // The list gives up its entry before the object is freed, so destructors do not meet a dying
    // object in it.
    list->erase(it);
    owned.reset();
    return;
  }
  auto* c = dynamic_cast<Component*>(&obj);
  if (!c) return;
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform of '" + c->name() + "' is not allowed; destroy the object instead");
    return;
  }
  if (c->destroyed_) return;
  DisableComponent(*c);
  c->destroyed_ = true;
  RoutineScheduler::StopAll(c);
  if (c->awoken_) Guard([&] { c->OnDestroy(); });
  GameObject* owner = c->gameObject_;
  auto& comps = owner->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
  if (it != comps.end()) {
    comps.erase(it);  // the component is gone from here on
    // Other components may define the same callbacks, so bits cannot just be cleared. With masks
    // 0b011 and 0b001, removing the second must leave 0b011.
    owner->componentCallbacks_ = 0;
    for (const auto& rest : comps) owner->componentCallbacks_ |= rest->callbacks_;
  }
}

void Lifecycle::QueueDestroy(Object& obj, float delay) {
  LifeState& s = S();
  if (delay > 0.0f) {
    // Leaves destroyQueued_ unset, so an undelayed Destroy can still overtake this one; the Ref
    // then reads as absent and the entry is dropped.
    s.timed.push_back({Ref<Object>(&obj), Time::timeAsDouble() + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(&obj)) {
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(&obj)) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  s.destroyQueue.push_back(Ref<Object>(&obj));
}

void Lifecycle::FlushTimedDestroys() {
  LifeState& s = S();
  if (s.timed.empty()) return;
  double now = Time::timeAsDouble();
  std::vector<TimedDestroy> due;
  std::erase_if(s.timed, [&](const TimedDestroy& t) {
    if (!t.target) return true;
    // The small slack absorbs rounding in the clock: with due = 2.0, a time of 1.9999999995 is
    // already enough.
    if (t.due <= now + 1e-9) {
      due.push_back(t);
      return true;
    }
    return false;
  });
  for (auto& t : due) {
    // This only moves the object to the other queue; it lives on until FlushDestroys.
    if (Object* o = t.target.get()) QueueDestroy(*o, 0.0f);
  }
}

void Lifecycle::FlushDestroys() {
  LifeState& s = S();
  // Callbacks may queue more; loop until the queue is drained.
  for (int round = 0; round < 64 && !s.destroyQueue.empty(); ++round) {
    std::vector<Ref<Object>> batch;
    // Swapped out so that callbacks can queue more without disturbing this loop. Anything left
    // after 64 rounds stays queued for the next call.
    batch.swap(s.destroyQueue);
    for (auto& r : batch) {
      // When a parent and its child are both queued, the parent takes the child with it and the
      // child's Ref gives null here.
      if (Object* o = r.get()) DestroyNow(*o);
    }
  }
}

// --- frame phases ------------------------------------------------------------------------

void Lifecycle::RunStarts() {
  LifeState& s = S();
  // A Start may enable further components; these start in the same call, for up to 16 rounds.
  for (int round = 0; round < 16 && !s.startQueue.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    batch.swap(s.startQueue);
    for (auto& r : batch) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared before the tests below, so a component passed over while disabled can be queued
      // again later.
      c->startQueued_ = false;
      if (c->started_ || !c->enabledState_) continue;
      // Set before Start is called, and Guard swallows exceptions, so a component whose Start
      // throws still gets its updates.
      c->started_ = true;
      SyncRunnable(*c);
      Guard([&] { c->Start(); });
    }
  }
}

void Lifecycle::RunFixedUpdate() {
  ForEachLive(Component::kFixedUpdateCallback, [](Component& c) {
    // Each call has its own Guard, so one component that throws does not keep the rest from their
    // turn.
    if (c.started_) Guard([&] { c.FixedUpdate(); });
  });
}

void Lifecycle::RunUpdate() {
  ForEachLive(Component::kUpdateCallback, [](Component& c) {
    if (c.started_) Guard([&] { c.Update(); });
  });
}

void Lifecycle::RunLateUpdate() {
  ForEachLive(Component::kLateUpdateCallback, [](Component& c) {
    if (c.started_) Guard([&] { c.LateUpdate(); });
  });
}

void Lifecycle::Reset() {
  LifeState& s = S();
  // Dropping the Refs destroys nothing; the pending requests are just forgotten.
  s.startQueue.clear();
  s.destroyQueue.clear();
  s.timed.clear();
  std::erase_if(s.updateList, [](const UpdateEntry& e) { return !e.component; });
  s.holes = 0;
}

}  // namespace engine
