#pragma once
#include <exception>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"

namespace engine {

// One pointer (a finger, or the mouse as pointer 0) as the event system sees it. Positions
// are screen pixels, origin bottom-left, y up.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  // Movement since the previous event of this pointer.
  Vector2 delta;
  Vector2 pressPosition;
  // The top-most object under the pointer at this event (interface first, else world).
  Ref<GameObject> pointerCurrentRaycast;
  bool overInterface = false;
  // The object that took the press (a down or a click handler), the object first hit by the
  // press, and the object that takes the drag.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  // The object the pointer is over, and every object it entered (that object and its
  // ancestors).
  Ref<GameObject> pointerEnter;
  std::vector<Ref<GameObject>> hovered;
  bool pressed = false;
  bool dragging = false;
  // Cleared once the pointer became a drag of another object: no click then.
  bool eligibleForClick = false;
};

// Components receive pointer events by implementing these.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, before any drag: a chance to stop inertia.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Delivery of one event to the handlers of an object.
struct ExecuteEvents {
  // Calls `fn(handler)` on every active, enabled component of `go` implementing H, in
  // component order; true when there was one. A handler's exception is logged and the
  // others still run.
  template <typename H, typename Fn>
  static bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) {
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    }
    for (const auto& t : targets) {
      Component* c = t.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      try {
        fn(*dynamic_cast<H*>(c));
      } catch (const std::exception& e) {
        Debug::LogException(e);
      } catch (...) {
        Debug::LogException(std::string_view("unknown exception in a pointer handler"));
      }
    }
    return !targets.empty();
  }
  template <typename H>
  static bool CanHandle(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->components()) {
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
  }
  // `go` or the nearest ancestor that handles H.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent()) {
      if (CanHandle<H>(g)) return g;
    }
    return nullptr;
  }
  // Delivers to the nearest handler at or above `go`; returns the object that handled it.
  template <typename H, typename Fn>
  static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
  }
};

}  // namespace engine
