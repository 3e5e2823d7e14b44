#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/shell/ui/IClose.h"

namespace engine {
class RectTransform;
}

// Keeps at most one closable panel of the base camp open, and slides the footer and the
// sidebar out of the way while a panel needs the screen. Movements run in game time.
class PanelCloserOpener final : public engine::Component {
 public:
  static inline engine::Ref<PanelCloserOpener> inst;

  engine::Ref<engine::RectTransform> footer;
  engine::Ref<engine::RectTransform> sidebar;
  engine::Vector2 footerStart{};
  engine::Vector2 sidebarStart{};
  engine::Vector2 footerOffset{0.0f, -500.0f};
  engine::Vector2 sidebarOffset{220.0f, 0.0f};
  // Progress per second of the hide and show movements.
  float HIDESPEED = 6.0f;
  bool isHiding = false;
  // Every closable panel of the scene, active or not, taken once when created.
  std::vector<engine::Ref<IClose>> closeObjects;

  // Publishes the instance, rests the footer and sidebar at (0, 0) and collects the panels.
  void Awake() override;

  // A panel opening: with hideUI the footer and sidebar go first; then every other panel
  // closes, in collection order.
  static void CloseOtherOnOpen(IClose* caller, bool hideUI);
  static void HideUI();
  static void ShowUI();

 private:
  engine::Routine Move(engine::Vector2 footerFrom, engine::Vector2 footerTo, engine::Vector2 sidebarFrom,
                       engine::Vector2 sidebarTo);
};
