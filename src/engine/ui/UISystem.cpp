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
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: EventSystem::PointerUp(t.fingerId, t.position); break;
      case TouchPhase::Canceled: EventSystem::PointerCancel(t.fingerId); break;
    }
  }
}

void UISystem::UpdateCanvases() {
  RefreshTextMeasureEpoch();
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (c->isRootCanvas()) c->Fit();
  }
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (c->isRootCanvas()) LayoutRebuilder::RebuildChanged(c->gameObject());
  }
}

}  // namespace engine
