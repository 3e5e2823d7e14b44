/*
 * Owns the published boost manager for as long as this component lives: Awake creates it and fills
 * its icon names, loading and saving pass the queues between it and the save record, and OnDestroy
 * drops it.
 */
#include "game/heroes/standins/BoostStoreStandIn.h"

#include <string>
#include <vector>

#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/ui/BoostHeaderLayout.h"
#include "game/shell/save/SaveFile.h"

void BoostStoreStandIn::Awake() {
  BoostManager& manager = BoostManager::Create();
  built_ = &manager;
  // Hero boosts are never made, so that kind has no icons.
  using Kind = BoostManager::BoostType;
  for (Kind kind : {Kind::Power, Kind::Resource, Kind::Research}) {
    // Pushed in tier order, so a sprite's position in the list is its tier.
    std::vector<std::string>& sprites = manager.boostSprites[kind];
    for (int tier = 0; tier < Boost::kTierCount; ++tier) {
      sprites.push_back(std::string(BoostHeaderLayout::kSpriteFolder) + std::string(engine::EnumName(kind)) + "_" +
                        std::to_string(tier));
    }
  }
}

// The pointer check leaves a manager alone that someone else has published since Awake.
void BoostStoreStandIn::OnDestroy() {
  // Between scenes the queues live only in the save record.
  if (BoostManager::inst.get() == built_) BoostManager::inst.reset();
}

void BoostStoreStandIn::LoadData(const Base::SaveFile& file) {
  if (BoostManager::inst) BoostManager::inst->LoadInBoostsFromData(file.miscSaveFile.boosts, file.SecondsSinceLastOnline());
}

void BoostStoreStandIn::SaveData(Base::SaveFile& file) {
  if (BoostManager::inst) file.miscSaveFile.boosts = BoostManager::inst->ConvertBoostQueueToSaveData();
}
