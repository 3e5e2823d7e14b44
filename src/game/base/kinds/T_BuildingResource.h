#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Base {

class T_Building;

// A producer: fills its own store with its resource in real time, up to the cap every
// storage raises; a tap harvests the store into the wallet.
class T_BuildingResource final : public engine::Component {
 public:
  static constexpr float BASE_STORAGE = 600;
  // A store this many minutes' worth is worth harvesting.
  static constexpr float kButtonMinutes = 5;

  engine::Ref<T_Building> building;
  std::string collectClip = "Base/GainResource";

  int Level() const;
  float StorageAmount() const;
  // 3^(level + extra) x the tile's modifier of the resource x the resource boost x the school.
  float GetMinuteAmount(int extraLevel) const;
  std::string GetAmountText(int extraLevel) const;
  bool CanShowButton() const;
  void OnUpdate(float seconds);
  void GainResource(float seconds);
  void HarvrestResources();
  void OnClick();
  void OnUpgrade();
  void OnConstructionComplete();

  void Awake() override;
};

}  // namespace Base
