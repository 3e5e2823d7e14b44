#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Base {

class B_StaticData;
class T_Building;

// The castle: its level sets the number of tiles, gates its own upgrades by world progress
// and makes every hero stronger.
class T_Castle final : public engine::Component {
 public:
  static constexpr int kGates = 14;
  // The world progress (100 x prestige + zone) each level needs before it can be upgraded.
  static constexpr std::array<int, kGates> zoneLevelNeededToUpgrade{0, 1, 3, 5, 7, 10, 13, 100, 104, 19, 200, 207, 300, 309};

  static inline engine::Ref<T_Castle> inst;

  engine::Ref<T_Building> building;
  std::string infoText =
      "Upgrading the castle opens more tiles and new buildings, and raises the damage, health and talent points of "
      "every hero. Each level needs progress on the world map.";

  // 0 without a castle.
  static int Level();
  static bool CanUpgrade();
  // The gate for a castle at `level` with `progress`; beyond the table nothing opens.
  static bool CanUpgrade(int level, int progress);
  static int ZoneLevelNeededToUpgrade();
  static int GridAmount(int extraLevel);
  static void GetAmount(float& damage, float& health, float& heroPoints, int extraLevel);
  // The kinds the level + extra opens; none beyond the unlock lists.
  static std::vector<const B_StaticData*> GetLevelUpBuildings(int extraLevel);
  // One callback after each completed castle level; a later one replaces it.
  static void AddToCompleteAction(std::function<void()> callback);

  void OnClick();
  void OnUpgrade();
  void OnConstructionComplete();
  void LoadInSavedLevels();
  // Opens the kinds of `level` in the building shop.
  static void UnlockLevel(int level);
  bool CanShowExclamationMark() const;

  void Awake() override;
  void OnEnable() override;

 private:
  static inline std::function<void()> onConstructionCompleteAction_;
};

}  // namespace Base
