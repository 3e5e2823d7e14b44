#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Base {

class B_StaticData;

// A kind in a folder of the building shop: a tap opens its info sheet, a drag buys it and
// carries it over the field. Its mark shows while the player has not seen the kind.
class BuildingShopButton final : public engine::Component,
                                 public engine::IPointerClickHandler,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler {
 public:
  const B_StaticData* data = nullptr;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> exclamationMark;
  std::function<void()> onBeginDrag;  // the base guide's, while it waits for a drag

  void Init(const B_StaticData& kind);
  void UpdateExclamationMark();
  void SetSeen();
  // Pays the placement price and starts the drag; nothing when the wallet is short.
  void OnBeginDrag();
  void Click();
  void AddListener(std::function<void()> callback) { onBeginDrag = std::move(callback); }
  void RemoveListener() { onBeginDrag = {}; }

  void OnPointerClick(engine::PointerEventData&) override { Click(); }
  void OnBeginDrag(engine::PointerEventData&) override { OnBeginDrag(); }
  void OnDrag(engine::PointerEventData&) override {}
};

}  // namespace Base
