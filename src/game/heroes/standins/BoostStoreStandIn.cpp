#include "game/heroes/standins/BoostStoreStandIn.h"

#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/shell/save/SaveFile.h"

void BoostStoreStandIn::Awake() { built_ = &BoostManager::Create(); }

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
