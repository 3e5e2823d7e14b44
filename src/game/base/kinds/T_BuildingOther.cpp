/*
 * Connects passive buildings to the events of their T_Building and computes what a storage or a
 * school contributes. A storage reports itself to GlobalBuildingData while it is enabled, whereas
 * the school publishes itself in inst, from which GetSchoolSpeed reads the current factor.
 */
#include "engine/core/GameObject.h"
#include "game/base/kinds/T_BuildingOther.h"

#include <cmath>

#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_Building.h"
#include "game/base/kinds/KindUpgrade.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/standins/QuestManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

void T_BuildingOther::Awake() {
  building = GetComponent<T_Building>();
  T_Building* b = building.get();
  if (!b) return;
  b->getAmount = [this](int extra) { return GetAmountText(extra); };
  b->onClick.Subscribe([this] { OnClick(); });
  b->onUpgrade.Subscribe([this] { OnUpgrade(); });
}

int T_BuildingOther::Level() const { return building ? building->saveData.level : -1; }

void T_BuildingOther::OnClick() {
  if (building) BuildingPageManager::ShowOther(*building, *this);
}

void T_BuildingOther::OnUpgrade() {
  // Compares the level before the upgrade: with the castle at 2, a building may go from 2 to 3,
  // but not from 3 to 4.
  if (building && Level() < T_Castle::Level() + 1) PayAndStartUpgrade(*building);
}

// Level 0 already gives 1000, and level 2 gives 1000 x 16 = 16000.
float T_Storage::AmountAt(int level) { return level < 0 ? 0.0f : 1000.0f * std::pow(4.0f, static_cast<float>(level)); }

// The building's own level is tested before extraLevel is added, so an unbuilt storage stays at 0
// even when asked about a higher level.
float T_Storage::GetAmount(int extraLevel) const { return Level() < 0 ? 0.0f : AmountAt(Level() + extraLevel); }

std::string T_Storage::GetAmountText(int extraLevel) const {
  return "+" + UIExtentions::TEMPToResourceText(GetAmount(extraLevel));
}

void T_Storage::OnEnable() {
  GlobalBuildingData::AddRemoveBuildingData(*this, false);
  QuestManager::TryToCompleteQuest(QuestStatic::QuestType::Storage);
}

void T_Storage::OnDisable() { GlobalBuildingData::AddRemoveBuildingData(*this, true); }

void T_School::Awake() {
  T_BuildingOther::Awake();
  // Producers loaded after the school in the same load already count its speed.
  inst = this;
}

float T_School::GetAmount(int extraLevel) const {
  // 1 is the neutral factor, which the text shows as +0%.
  if (Level() < 0) return 1.0f;
  return 1.1f + 0.1f * static_cast<float>(Level() + extraLevel);
}

std::string T_School::GetAmountText(int extraLevel) const {
  // Shows just the gain over 1: level 3 has the factor 1.4 and reads +40%.
  return "+" + UIExtentions::NoDecimal((GetAmount(extraLevel) - 1.0f) * 100.0f) + "%";
}

float T_School::GetSchoolSpeed() {
  const T_School* s = inst.get();
  return s ? s->GetAmount(0) : 1.0f;
}

}  // namespace Base
