#include "game/base/shop/BuildingShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/base/shop/ShopInfoPanel.h"

namespace Base {

void BuildingShopButton::Init(const B_StaticData& kind) {
  data = &kind;
  if (auto* i = icon.get()) i->sprite = kind.icon;
  // Hidden until the shop knows the stored "seen" marks.
  if (auto* m = exclamationMark.get()) m->SetActive(false);
}

void BuildingShopButton::UpdateExclamationMark() {
  if (auto* m = exclamationMark.get()) m->SetActive(data && !AllBuildingDataManager::IsSeen(data->name()));
}

void BuildingShopButton::SetSeen() {
  if (data) AllBuildingDataManager::SetSeen(data->name());
}

void BuildingShopButton::OnBeginDrag() {
  if (!data) return;
  const ResourceAmounts cost = data->BaseCost();
  if (!ResourceManager::TryToUseResource(cost)) return;
  if (onBeginDrag) onBeginDrag();
  // The shop closes first: closing allows panning again, which the drag then switches off.
  BuildingShop::CloseAll();
  ShopInfoPanel::SClose(false);
  DragAndDrop::StartDrag(*data, cost);
}

void BuildingShopButton::Click() {
  if (data) ShopInfoPanel::Show(*data);
}

}  // namespace Base
