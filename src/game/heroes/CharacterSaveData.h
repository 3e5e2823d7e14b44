#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/util/Grid2D.h"
#include "game/heroes/Item.h"

namespace engine {
class Archive;
}  // namespace engine

// A hero's stored record, kept in the hero part of the save record under the hero asset's
// name.
class CharacterSaveData {
 public:
  static constexpr int kTalentRows = 7;
  static constexpr int kTalentCols = 3;
  static constexpr int kRingSlots = 2;
  static constexpr int kMaxThreat = 1000;

  CharacterSaveData() = default;
  explicit CharacterSaveData(std::string name) : name(std::move(name)) {}

  bool isUnlocked = false;
  std::string name;
  float experience = 0;
  int level = 1;
  int threatLevel = 0;  // 0..1000
  engine::Grid2D<bool> talents{kTalentRows, kTalentCols, false};
  bool hasBounty = false;
  std::vector<std::optional<Item>> equipedItems = std::vector<std::optional<Item>>(kRingSlots);  // none = empty slot

  void UpdateThreatLevel(int amount);
  void LevelUp() { ++level; }
  // Back to a level-1 hero without talents or rings; name, unlock and bounty stay.
  void OnPrestiege();

  void Visit(engine::Archive& a);
  bool operator==(const CharacterSaveData&) const = default;
};
