/*
 * Carries the research record and gem count across a scene load. Awake publishes the new carrier
 * in `inst` and registers the hand-off, SetData fills it, and a single GetData empties and
 * destroys it.
 */
#include "game/base/research/BaseMageTowerTransfer.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/save/DataPersistanceManager.h"

namespace Base {

BaseMageTowerTransfer& BaseMageTowerTransfer::Create() {
  auto& go = engine::GameObject::Create(kObjectName);
  return go.AddComponent<BaseMageTowerTransfer>();
}

void BaseMageTowerTransfer::Awake() {
  inst = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  DataPersistanceManager::handOffs().mageTower = [] { return TakeHandOff(); };
}

void BaseMageTowerTransfer::OnDestroy() {
  // A newer carrier may have taken over `inst`, so only the current one clears it.
  if (inst.get() == this) inst.reset();
}

void BaseMageTowerTransfer::SetData(const MageTowerTalentData& record, int gemCount) {
  data = record;
  gems = gemCount;
}

MageTowerTalentData BaseMageTowerTransfer::GetData(int& gemCount) {
  gemCount = gems;
  MageTowerTalentData out = data;
  // Cleared before the destroy, so a second TakeHandOff finds no carrier.
  if (inst.get() == this) inst.reset();
  engine::Destroy(gameObject());
  return out;
}

std::optional<MageTowerHandOff> BaseMageTowerTransfer::TakeHandOff() {
  BaseMageTowerTransfer* carrier = inst.get();
  if (!carrier) return std::nullopt;
  MageTowerHandOff handOff;
  handOff.data = carrier->GetData(handOff.gems);
  return handOff;
}

}  // namespace Base
