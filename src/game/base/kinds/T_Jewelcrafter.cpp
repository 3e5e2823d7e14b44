/*
 * Connects enter-only buildings to the shared building page and keeps the jewelcrafter's level in
 * step with the castle. A click hands the building and its enter action to the page, and the level
 * is worked out again when its own construction or a castle level completes.
 */
#include "engine/core/GameObject.h"
#include "game/base/kinds/T_Jewelcrafter.h"

#include "engine/render/SpriteRenderer.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/heroes/combine/RingCombineManager.h"

namespace Base {

void T_BuildingEnterOnly::Awake() {
  building = GetComponent<T_Building>();
  if (T_Building* b = building.get()) b->onClick.Subscribe([this] { OnClick(); });
  SetEnterAction();
}

void T_BuildingEnterOnly::OnClick() {
  if (building) BuildingPageManager::ShowEnterOnly(*building, *this);
}

void T_Jewelcrafter::SetEnterAction() {
  enterAction = [] { RingCombineManager::Show(); };
}

void T_Jewelcrafter::Awake() {
  T_BuildingEnterOnly::Awake();
  if (T_Building* b = building.get(); b && b->constructor) {
    b->constructor->onConstructionComplete.Subscribe([this] { OnConstructionComplete(); });
  }
  T_Castle::AddToCompleteAction([self = engine::Ref<T_Jewelcrafter>(this)] {
    if (T_Jewelcrafter* j = self.get()) j->OnConstructionComplete();
  });
}

void T_Jewelcrafter::OnConstructionComplete() {
  T_Building* b = building.get();
  if (!b || b->saveData.level < 0) return;
  // Integer division makes steps of three: castle levels 0 to 4 give 0, 5 to 7 give 1, 8 gives 2.
  b->saveData.level = LevelForCastle(T_Castle::Level());
  if (auto* sr = b->sr.get()) sr->SetSprite(b->BuildingSprite());
}

}  // namespace Base
