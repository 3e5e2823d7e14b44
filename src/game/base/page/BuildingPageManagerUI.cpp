/*
 * Fills the building page's view for one building. Show first puts the shared widgets into a
 * common state, then a switch on the section type changes what that kind needs and hands the data
 * to its panel, and the section's root is turned on last. The same widgets serve one building
 * after another, so whatever a case changes has to be reset in the common part. Research buildings
 * pass through ShowResearch, which sets the upgrade button from their progress.
 */
#include "game/base/page/BuildingPageManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/kinds/T_BuildingResource.h"
#include "game/base/kinds/T_Jewelcrafter.h"
#include "game/base/research/T_MageTower.h"
#include "game/base/research/T_MageTowerBase.h"
#include "game/base/research/page/ResearchPanels.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/research/T_MageTower.h"
#include "game/base/research/T_MageTowerBase.h"
#include "game/base/research/page/ResearchPanels.h"

namespace Base {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.get()) g->SetActive(active);
}

// The cast matches the stored type exactly: an any that holds a pointer to a derived class, or a
// const T*, gives null here even though the pointer itself would convert. Callers must store
// precisely a T*.
template <typename T>
T* As(const std::any& data) {
  const auto* p = std::any_cast<T*>(&data);
  return p ? *p : nullptr;
}
}  // namespace

engine::GameObject* BuildingPageManagerUI::Section(PanelType type) const {
  return sections[static_cast<size_t>(type)].get();
}

// The type is recorded even if its root is empty, so shownType() can name a section that has
// nothing on screen.
void BuildingPageManagerUI::ShowSection(PanelType type) {
  shown_ = type;
  if (engine::GameObject* s = Section(type)) s->SetActive(true);
}

// The index must be 0 (sell) or 1 (cancel), since the array access is unchecked.
void BuildingPageManagerUI::SetSellPicture(int index) {
  if (engine::Image* s = sellButtonPicture.get()) s->sprite = sellButtonSprites[static_cast<size_t>(index)];
}

void BuildingPageManagerUI::Show(PanelType type, T_Building& b, const std::any& data) {
  const B_StaticData* kind = b.staticData;
  if (engine::Image* i = buildingIcon.get(); i && kind) i->sprite = kind->icon;
  if (engine::Image* i = buildingNameSprite.get(); i && kind) i->sprite = kind->nameSprite;
  if (engine::Text* t = buildingName.get(); t && kind) t->text = kind->name();
  // Saved levels count from zero, so a stored 0 reads "Lvl. 1".
  if (engine::Text* t = level.get()) t->text = "Lvl. " + std::to_string(b.saveData.level + 1);
  SetSellPicture(0);
  engine::GameObject* sell = sellButton ? &sellButton->gameObject() : nullptr;
  engine::GameObject* tile = tileButton ? &tileButton->gameObject() : nullptr;
  if (tile) tile->SetActive(true);
  for (const auto& s : sections) SetActive(s, false);
  if (engine::Button* u = upgradeButton.get()) u->gameObject().SetActive(true);
  SetActive(baseCosts, true);
  SetActive(levelPanel, true);
  SetActive(upgradePanel, true);
  SetActive(archiveProgress, false);
  // Decides the price panel again from the cost row, so it must run before the switch, where a
  // construction hides that panel whatever the row says.
  UpdateResourceText(b);
  // A research building shown earlier may have left the label dimmed and the button disabled.
  if (engine::Text* t = upgradeButtonText.get()) {
    t->color = engine::Color::white();
    t->text = kUpgrade;
  }
  if (engine::Button* u = upgradeButton.get()) u->SetInteractable(true);

  const bool sellable = kind && kind->canBeSold;
  switch (type) {
    case PanelType::Resource:
      if (sell) sell->SetActive(sellable);
      // Data of another type skips only the filling: the section still opens below, with whatever
      // it last showed.
      if (auto* producer = As<T_BuildingResource>(data); producer && resource) resource->Show(b, *producer);
      break;
    case PanelType::Other:
      if (sell) sell->SetActive(sellable);
      if (other) other->Show(b);
      break;
    case PanelType::Construction:
      if (sell) sell->SetActive(true);
      SetSellPicture(1);
      SetActive(upgradePanel, false);
      // An upgrade asked for now would pay again and start the time over: the finish
      // button takes the upgrade's place.
      if (engine::Button* u = upgradeButton.get()) u->gameObject().SetActive(false);
      SetActive(baseCosts, false);
      // Only a plain int matches; minutes stored as another integer type would leave the labels as
      // they were.
      if (const int* minutes = std::any_cast<int>(&data); minutes && construction) construction->Show(b, *minutes);
      break;
    case PanelType::EnterOnly:
      if (sell) sell->SetActive(true);
      if (engine::Button* u = upgradeButton.get()) u->gameObject().SetActive(false);
      SetActive(baseCosts, false);
      if (auto* entry = As<T_BuildingEnterOnly>(data); entry && enterOnly) enterOnly->Show(*entry);
      break;
    case PanelType::Castle:
      if (sell) sell->SetActive(false);
      if (tile) tile->SetActive(false);
      if (castle) castle->Show(b);
      break;
    case PanelType::MageTower:
      if (sell) sell->SetActive(true);
      SetActive(baseCosts, false);
      SetActive(levelPanel, false);
      if (engine::Button* u = upgradeButton.get()) u->gameObject().SetActive(false);
      if (auto* tower = As<T_MageTower>(data); tower && mageTower) mageTower->Show(*tower);
      break;
    case PanelType::Special:
      if (sell) sell->SetActive(true);
      if (auto* research = As<T_MageTowerBase>(data)) ShowResearch(*research);
      break;
    case PanelType::Archive:
      // Its section comes with the archive, which fills it.
      break;
  }
  ShowSection(type);
}

// Three outcomes: at the top level the button and costs go away, with research still missing the
// button stays but is disabled and dimmed, and otherwise it works as usual. CanUpgrade reports the
// top level through its argument, which is therefore tested before the result.
void BuildingPageManagerUI::ShowResearch(const T_MageTowerBase& research) {
  if (special) special->Show(research);
  bool maxLevel = false;
  const bool allowed = research.CanUpgrade(maxLevel);
  engine::Button* u = upgradeButton.get();
  if (maxLevel) {
    if (u) u->gameObject().SetActive(false);
    SetActive(baseCosts, false);
    return;
  }
  if (u) u->SetInteractable(allowed);
  if (engine::Text* t = upgradeButtonText.get()) {
    t->text = allowed ? kUpgrade : "Research to Upgrade";
    t->color = engine::Color(1, 1, 1, allowed ? 1.0f : 0.75f);
  }
  SetActive(baseCosts, allowed);
}

// The 1 asks for the row one level above the current one. If there is no such row or no cost
// manager, the panel is hidden and the old figures stay in it unseen.
void BuildingPageManagerUI::UpdateResourceText(T_Building& b) {
  ResourceAmounts costs{};
  const bool below = b.costManager && b.costManager->GetCosts(1, costs);
  SetActive(upgradePanel, below);
  if (below) resources.Show(costs, false);
}

}  // namespace Base
