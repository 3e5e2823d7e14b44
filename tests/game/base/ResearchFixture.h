#pragma once
#include "engine/core/GameObject.h"
#include "game/base/B_SaveData.h"
#include "game/base/building/T_Building.h"

namespace researchtest {

// A research building of `Kind` standing at `level` (-1: its first construction runs), off
// the field: enough for its kind's getter.
template <typename Kind>
engine::GameObject& Stand(int level) {
  engine::GameObject& go = engine::GameObject::Create(Kind::kName);
  auto& building = go.AddComponent<Base::T_Building>();
  building.saveData.level = level;
  building.saveData.constructionPhase = Base::B_SaveData::Done;
  go.AddComponent<Kind>();
  return go;
}

}  // namespace researchtest
