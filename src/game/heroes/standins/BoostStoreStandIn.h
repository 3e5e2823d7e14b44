#pragma once
#include "engine/core/Component.h"
#include "game/shell/save/IDataPersistance.h"

// Stands in for the shop's part in boosts until the shop is built: on the base scene it
// builds the boost manager, loads the stored queues (spending the time since the last save)
// and stores them at every save. The shop replaces it.
class BoostStoreStandIn final : public engine::Component, public Base::IDataPersistance {
 public:
  void Awake() override;
  void OnDestroy() override;

  void LoadData(const Base::SaveFile& file) override;
  void SaveData(Base::SaveFile& file) override;
  int LoadIndex() const override { return 1; }

 private:
  const void* built_ = nullptr;  // the manager this holder built
};
