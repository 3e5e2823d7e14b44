#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

UISystem& UISystem::Get() {
  static UISystem system;
  if (!system.added_) {
    Engine::AddSystem(&system);
    system.added_ = true;
  }
  return system;
}

void UISystem::Reset() {
  screenSize = kDefaultScreen;
  EventSystem::Reset();
}

void UISystem::UpdateCanvases() {
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (c->isRootCanvas()) c->Fit();
  }
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (c->isRootCanvas()) LayoutRebuilder::RebuildChanged(c->gameObject());
  }
}

}  // namespace engine
