#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Graphic;

// The world's side of pointer hits: the top-most object with a collider under a screen
// point (the physics layer answers through the camera), or nullptr. Not owned.
class IWorldRaycaster {
 public:
  virtual ~IWorldRaycaster() = default;
  virtual GameObject* Raycast(Vector2 screenPosition) = 0;
};

// Turns pointer input into interface events. Input feeds it presses, moves and releases
// (screen pixels, origin bottom-left); each is handled at once. A pointer hits the top-most
// raycast target of the interface (see CollectDrawOrder) that no mask or canvas group hides;
// only when it hits none is the world asked, so the interface blocks taps on the world
// below. Hit objects (interface or world) receive the events of PointerEvents.h:
//   press   -> down (to the nearest handler at or above the hit), potential drag;
//   move    -> enter/exit for the objects entered and left; once the pointer moved
//              `pixelDragThreshold` from the press: begin drag, then drag on every move
//              (to the nearest drag handler at or above the pressed object; a press on
//              something else is released, without click);
//   stay    -> (a held pointer that did not move) enter/exit again, as the world or the
//              interface may have moved under it; nothing else;
//   release -> up, click (when released over the object that took the press), end drag,
//              and exit (a lifted finger hovers nothing).
class EventSystem {
 public:
  static void PointerDown(int pointerId, Vector2 screenPosition);
  static void PointerMove(int pointerId, Vector2 screenPosition);
  // A held pointer that did not move this frame. Nothing for a pointer that is not held.
  static void PointerStay(int pointerId);
  static void PointerUp(int pointerId, Vector2 screenPosition);
  // The pointer was taken away (focus lost): up and end drag, but no click.
  static void PointerCancel(int pointerId);

  // True when the last event of this pointer hit the interface.
  static bool IsPointerOverGameObject(int pointerId = 0);
  // The pointer's state, or nullptr for one never seen.
  static const PointerEventData* Pointer(int pointerId);

  struct Hit {
    GameObject* gameObject = nullptr;
    bool isInterface = false;
  };
  static Hit Raycast(Vector2 screenPosition);
  // Interface hits only, top-most first.
  static std::vector<Graphic*> RaycastAll(Vector2 screenPosition);

  static float pixelDragThreshold();
  static void SetPixelDragThreshold(float pixels);
  // Not owned; nullptr goes back to the physics query (PhysicsRaycaster).
  static void SetWorldRaycaster(IWorldRaycaster* raycaster);

  // Drops every pointer's state (Engine::Reset does this).
  static void Reset();
};

}  // namespace engine
