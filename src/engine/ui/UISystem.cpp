#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawing.h"

namespace engine {

UISystem& UISystem::Get() {
  static UISystem system;
  if (!system.added_) {
    Engine::AddSystem(&system);
    // Both live for the program, so the subscription is never dropped.
    Graphics::drawing().Subscribe(&DrawCanvases);
    system.added_ = true;
  }
  return system;
}

void UISystem::Reset() {
  EventSystem::Reset();
}

void UISystem::Update() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began: EventSystem::PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: EventSystem::PointerMove(t.fingerId, t.position); break;
      case TouchPhase::Stationary: EventSystem::PointerStay(t.fingerId); break;
      case TouchPhase::Ended: EventSystem::PointerUp(t.fingerId, t.position); break;
      case TouchPhase::Canceled: EventSystem::PointerCancel(t.fingerId); break;
    }
  }
}

void UISystem::UpdateCanvases() {
  RefreshTextMeasureEpoch();
  // A snapshot each pass, in a list kept between frames: fitting and layout may enable
  // canvases, and a frame should allocate nothing.
  // A layout that forces an update from inside one gets a list of its own.
  static std::vector<Canvas*> kept;
  static int depth = 0;
  std::vector<Canvas*> nested;
  std::vector<Canvas*>& canvases = depth == 0 ? kept : nested;
  ++depth;
  Canvas::ActiveCanvases(canvases);
  for (Canvas* c : canvases) {
    if (c->isRootCanvas()) c->Fit();
  }
  Canvas::ActiveCanvases(canvases);
  for (Canvas* c : canvases) {
    if (c->isRootCanvas()) LayoutRebuilder::RebuildChanged(c->gameObject());
  }
  --depth;
}

}  // namespace engine
