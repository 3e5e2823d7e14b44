#pragma once
// Engine-internal: the life-cycle bookkeeping shared by game objects, components, scenes and
// the frame loop. Game code never includes this.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

class Scene;

class Lifecycle {
 public:
  // A new object under `parent` (or a root of the scene for new objects). With
  // `constructing` its life cycle waits for EndConstruction.
  static GameObject& CreateObject(std::string name, Transform* parent, bool constructing);
  static void EndConstruction(GameObject& go);

  // Hierarchy: the list that owns `go` (its parent's children or its scene's roots), and a
  // move of `go` under another parent (nullptr: a root of its current scene) or scene.
  static std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject& go);
  static void Reparent(GameObject& go, GameObject* newParent);
  static void MoveToScene(GameObject& root, Scene& scene);

  // Creation: every component joins the update list in creation order.
  static void Register(Component& c);
  static void Unregister(Component& c);
  // Copies the component's enabled-and-started state into its update entry.
  static void SyncRunnable(Component& c);

  // Recomputes activeInHierarchy below `go` and runs Awake/OnEnable or OnDisable where the
  // effective state changed.
  static void Refresh(GameObject& go);
  static void RefreshComponent(Component& c);

  // Destruction, callbacks included, then ownership released. The object may be a root, a
  // child or a component.
  static void DestroyNow(Object& obj);

  // Frame phases.
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void QueueDestroy(Object& obj, float delay);
  static void FlushTimedDestroys();
  static void FlushDestroys();
  static void Reset();
  static void CompactUpdateList();

  // Wraps a callback: an exception is logged as Exception and swallowed.
  template <typename Fn>
  static void Guard(Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException(std::string_view("unknown exception"));
    }
  }

 private:
  static void SetActiveState(GameObject& go, bool parentActive);
  static void EnableComponent(Component& c);
  static void DisableComponent(Component& c);
  static void DisableTree(GameObject& go);
  static void DestroyCallbacks(GameObject& go);
};

}  // namespace engine
