/*
 * Turns raw pointer downs, moves and ups into enter, exit, press, drag and click calls on scene
 * objects. Each pointer id has its own record, which carries the press and hover state from one
 * call to the next. Every call first hit-tests through Track, which updates the hover, and then
 * acts on the press. Handlers run in the middle of these steps and may destroy objects, so targets
 * are held as handles and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
struct EventState {
  // Map nodes stay put when other ids are inserted, so a reference to one pointer's data survives
  // a handler that brings in a new pointer.
  std::map<int, PointerEventData> pointers;
  IWorldRaycaster* world = nullptr;
  float dragThreshold = 10.0f;
};
EventState& S() {
  static EventState s;
  return s;
}

PointerEventData& State(int id) {
  UISystem::Get();
  auto [it, inserted] = S().pointers.try_emplace(id);
  if (inserted) it->second.pointerId = id;
  return it->second;
}

// An object counts as its own ancestor, so moving from a parent to its child gives the parent.
// Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

void ExitObject(PointerEventData& d, GameObject* go) {
  ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
}

// Exits the objects the pointer left and enters those it reached, below their common root.
// Handlers may destroy objects on the way; only handles are trusted after a call.
void EnterExit(PointerEventData& d, GameObject* newTarget) {
  const Ref<GameObject> target = newTarget ? Ref<GameObject>(newTarget) : Ref<GameObject>();
  // With no new target, or no living old one, there is no common root to compare, so everything
  // still hovered is exited.
  if (!target || !d.pointerEnter) {
    // The list is taken out of `d` before any handler runs, so handlers see it already empty and
    // cannot change the one being walked.
    auto hovered = std::move(d.hovered);
    d.hovered.clear();
    for (auto& h : hovered) {
      if (h) ExitObject(d, h.get());
    }
    if (!target) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter == target) return;
  const GameObject* common = CommonRoot(d.pointerEnter.get(), target.get());
  // Walks up from the old target and stops below the common root. Going from A/B/C to A/D exits C,
  // then B, and enters D; A gets no event.
  for (Ref<GameObject> t = d.pointerEnter; t && t.get() != common;) {
    ExitObject(d, t.get());
    std::erase(d.hovered, t);
    // The exit handler may have destroyed this object, leaving no parent to climb to.
    if (!t) break;
    GameObject* parent = t->parent();
    t = parent ? Ref<GameObject>(parent) : Ref<GameObject>();
  }
  // An exit handler may have destroyed the new target as well.
  if (!target) {
    d.pointerEnter = nullptr;
    return;
  }
  d.pointerEnter = target;
  // The chain is gathered before any enter handler runs, since a handler could destroy or reparent
  // objects during the climb.
  std::vector<Ref<GameObject>> chain;
  for (GameObject* t = target.get(); t && t != common; t = t->parent()) chain.emplace_back(t);
  for (auto& t : chain) {
    if (!t) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(t.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    d.hovered.push_back(t);
  }
}

GameObject* Track(PointerEventData& d, Vector2 pos) {
  d.delta = pos - d.position;
  d.position = pos;
  const EventSystem::Hit hit = EventSystem::Raycast(pos);
  d.pointerCurrentRaycast = hit.gameObject ? Ref<GameObject>(hit.gameObject) : Ref<GameObject>();
  d.overInterface = hit.isInterface;
  EnterExit(d, hit.gameObject);
  // Read back through the handle, not from `hit`, because enter and exit handlers may have
  // destroyed the object.
  return d.pointerCurrentRaycast.get();
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
  std::vector<Graphic*> hits;
  const auto batches = CollectDrawOrder();
  // Both loops run backwards through the draw order, so the graphic drawn last, on top, comes
  // first in the result.
  for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
    for (auto g = b->graphics.rbegin(); g != b->graphics.rend(); ++g) {
      Graphic* gr = *g;
      if (!gr->raycastTarget || !gr->HitTest(p)) continue;
      if (!RectMask2D::PassesMasks(gr->gameObject(), p) || !CanvasGroup::BlocksRaycastsAt(gr->gameObject())) continue;
      hits.push_back(gr);
    }
  }
  return hits;
}

EventSystem::Hit EventSystem::Raycast(Vector2 p) {
  auto ui = RaycastAll(p);
  if (!ui.empty()) return {&ui.front()->gameObject(), true};
  // The world is asked only when no graphic was hit, so the interface shields whatever lies behind
  // it.
  IWorldRaycaster& world = S().world ? *S().world : PhysicsRaycaster::Default();
  return {world.Raycast(p), false};
}

void EventSystem::PointerDown(int id, Vector2 pos) {
  PointerEventData& d = State(id);
  if (d.pressed) PointerUp(id, d.position);  // a press we never saw end
  // Moved ahead of Track so that delta is zero; a new touch elsewhere must not look like a jump
  // from the old position.
  d.position = pos;
  GameObject* go = Track(d, pos);
  d.delta = {};
  d.pressPosition = pos;
  d.eligibleForClick = true;
  d.dragging = false;

  GameObject* downHandler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(go);
  if (downHandler) {
    d.pointerPress = Ref<GameObject>(downHandler);
    ExecuteEvents::Execute<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  } else {
    // Without a down handler the click handler is remembered instead, so that PointerUp can still
    // match it.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    d.pointerPress = clickHandler ? Ref<GameObject>(clickHandler) : Ref<GameObject>();
  }
  d.rawPointerPress = d.pointerCurrentRaycast;
  // Looked up from the handle again, as OnPointerDown may have destroyed the object hit.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(d.pointerCurrentRaycast.get());
  d.pointerDrag = drag ? Ref<GameObject>(drag) : Ref<GameObject>();
  d.pressed = true;
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(int id, Vector2 pos) {
  PointerEventData& d = State(id);
  Track(d, pos);
  if (!d.pressed || !d.pointerDrag) return;
  const float threshold = S().dragThreshold;
  // Compares squares to spare a root. At threshold 10, a move of (6, 8) gives 36 + 64 = 100 and
  // starts the drag.
  if (!d.dragging && (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  if (!d.dragging) return;
  // Dragging a list by a button in it releases the button and cancels its click. Clearing
  // pointerPress makes this happen once per drag; an object that handles both press and drag keeps
  // its press.
  if (d.pointerPress && d.pointerPress != d.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerStay(int id) {
  // Tracking at the unchanged position gives a zero delta and refreshes the hover without starting
  // or advancing a drag.
  PointerEventData& d = State(id);
  // A camera gliding under a still finger (edge scrolling while something is dragged) or an
  // object that stopped taking pointers changes what the finger is over.
  if (d.pressed) Track(d, d.position);
}

void EventSystem::PointerUp(int id, Vector2 pos) {
  PointerEventData& d = State(id);
  Track(d, pos);
  if (!d.pressed) return;
  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
  // The release must land on the handler that was pressed. The first test stops two nulls from
  // matching when nothing was pressed.
  if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.pointerDrag && d.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  // Cleared only after the handlers, which still see the press and drag state in `d`.
  d.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  EnterExit(d, nullptr);
}

void EventSystem::PointerCancel(int id) {
  PointerEventData& d = State(id);
  // Must come before PointerUp, which then sends the up and end-drag events but no click.
  d.eligibleForClick = false;
  PointerUp(id, d.position);
}

bool EventSystem::IsPointerOverGameObject(int id) {
  // Uses find, so asking about an unknown id returns false and creates no record.
  auto it = S().pointers.find(id);
  return it != S().pointers.end() && it->second.overInterface;
}

const PointerEventData* EventSystem::Pointer(int id) {
  auto it = S().pointers.find(id);
  return it == S().pointers.end() ? nullptr : &it->second;
}

float EventSystem::pixelDragThreshold() { return S().dragThreshold; }
// Negative values become 0, at which the first PointerMove after a press begins the drag.
void EventSystem::SetPixelDragThreshold(float pixels) { S().dragThreshold = std::max(pixels, 0.0f); }
void EventSystem::SetWorldRaycaster(IWorldRaycaster* raycaster) { S().world = raycaster; }

void EventSystem::Reset() {
  // Drops the records without sending exit, up or end-drag events; pointers obtained from
  // Pointer() dangle afterwards.
  S().pointers.clear();
  S().dragThreshold = 10.0f;
}

}  // namespace engine
