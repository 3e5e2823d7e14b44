/*
 * Fills and shows the info sheet of one kind, and puts it away again. Show hides the rest of the
 * UI and closes the current folder; SClose(true) undoes both, while a starting drag uses
 * SClose(false) to leave the shop shut.
 */
#include "game/base/shop/ShopInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/shell/ui/PanelCloserOpener.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
const engine::Color kShort(0.9f, 0.0f, 0.0f, 1.0f);
}

void ShopInfoPanel::Show(const B_StaticData& kind) {
  ShopInfoPanel* p = inst.get();
  if (!p) return;
  PanelCloserOpener::HideUI();
  if (auto* a = p->all.get()) a->SetActive(true);
  BuildingShop::CloseCurrent();
  if (auto* n = p->buildingNameSprite.get()) n->sprite = kind.nameSprite;
  if (auto* n = p->buildingName.get()) n->text = kind.name();
  if (auto* i = p->icon.get()) i->sprite = kind.icon;
  if (auto* d = p->description.get()) d->text = kind.description;
  const ResourceAmounts cost = kind.BaseCost();
  for (int r = 0; r < kCosts; ++r) {
    const float amount = static_cast<float>(cost[static_cast<size_t>(r)]);
    // Resources the kind does not cost lose their whole row, and the other rows keep their places.
    if (auto* row = p->costGameObjects[static_cast<size_t>(r)].get()) row->SetActive(amount > 0);
    if (auto* t = p->costs[static_cast<size_t>(r)].get()) {
      t->text = UIExtentions::Wordify(amount);
      // Having exactly the amount counts as enough. The colour is set here only, so it shows the
      // wallet as it was when the sheet opened.
      t->color = ResourceManager::GetResourceAmount(static_cast<Resource>(r)) >= amount ? engine::Color::white() : kShort;
    }
  }
}

void ShopInfoPanel::SClose(bool openCurrent) {
  ShopInfoPanel* p = inst.get();
  if (!p) return;
  // Called even when the sheet was already closed.
  if (p->onClose) p->onClose();
  engine::GameObject* a = p->all.get();
  // Read before the panel is switched off. Without it, closing a sheet that was not open would
  // bring a folder back.
  const bool wasOpen = a && a->activeSelf();
  if (a) a->SetActive(false);
  if (openCurrent && wasOpen) {
    PanelCloserOpener::ShowUI();
    BuildingShop::OpenCurrent();
  }
}

}  // namespace Base
