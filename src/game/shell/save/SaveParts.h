#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/OrderedMap.h"
#include "game/base/ArchiveData.h"
#include "game/base/B_SaveData.h"
#include "game/base/MageTowerTalentData.h"
#include "game/base/QuestSaveData.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/CharacterSaveData.h"
#include "game/heroes/Item.h"
#include "game/world/BountyData.h"
#include "game/world/PrestiegeData.h"
#include "game/world/WorldProgressData.h"

namespace engine {
class Archive;
}  // namespace engine

// The eight part records of the save record, one JSON file each. Their members are written in
// the order declared here; the constructors give a brand-new player's values. Each
// `ConvertToNew` fills a freshly constructed record from the record an earlier release stored
// and returns it.

class CharacterSaveFile;
class ItemSaveFile;
class ArchiveSaveFile;
class BuildingSaveFile;
class MageTowerSaveFile;
class StateSaveFile;
class MiscSaveFile;

// Heroes, the hero last played and the world progress ("newCharacter.json").
class CharacterSave {
 public:
  std::string currentCharacter = "Bob";  // asset name of the hero last played
  WorldProgressData progressData{0, 0};
  engine::OrderedMap<std::string, CharacterSaveData> characterData;  // by hero asset name

  // Throws std::out_of_range when the old current hero is not one of its heroes, and
  // std::invalid_argument when two old heroes share a name.
  CharacterSave& ConvertToNew(const CharacterSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const CharacterSave&) const = default;
};

// The ring inventory and unopened shop chests ("newItem.json").
class ItemSave {
 public:
  static constexpr int kChestTiers = 3;

  std::vector<std::optional<Item>> allItems;  // none entries are dropped by the inventory
  std::vector<int> chests;                    // per shop chest tier, or empty

  ItemSave& ConvertToNew(const ItemSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const ItemSave&) const = default;
};

// Archive discoveries and prestige points ("newArchive.json").
class ArchiveSave {
 public:
  std::optional<ArchiveData> archiveData;
  std::optional<PrestiegeData> prestiegeData;

  ArchiveSave& ConvertToNew(const ArchiveSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const ArchiveSave&) const = default;
};

// Buildings, the wallet and the unlocked grid cells ("newBuilding.json").
class BuildingSave {
 public:
  static constexpr int kResourceCount = 5;  // Wood, Clay, Stone, Iron, Gem

  engine::OrderedMap<std::string, bool> unlockedBuildings;  // by building kind name
  std::array<float, kResourceCount> resources{};
  int coins = 0;  // hero tokens
  // Every non-resource building before every resource building: the first is the castle.
  std::vector<Base::B_SaveData> buildingDatas;
  std::vector<int> unlockedGridsIndex;

  BuildingSave& ConvertToNew(const BuildingSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const BuildingSave&) const = default;
};

// The research record and the bounty slots ("newMageTower.json").
class MageTowerSave {
 public:
  std::optional<MageTowerTalentData> mageTowerData;
  std::optional<BountyData> bountyData;

  MageTowerSave& ConvertToNew(const MageTowerSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const MageTowerSave&) const = default;
};

// Corrupt mark, analytics consent and base tutorial progress ("newState.json").
class StateSave {
 public:
  bool corruptSaveFile = false;
  bool analyticsConsent = false;
  int tutorialState = -2;  // -2 brand-new player, -1 not completed, 10 completed
  bool tutorialComplete = false;

  StateSave& ConvertToNew(const StateSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const StateSave&) const = default;
};

// The player's eight setting flags, stored as the last members of the misc part (current and
// old form alike).
class SettingFlags {
 public:
  bool playMusic = true;
  bool playSFX = true;
  bool showDamageText = true;
  bool vibrations = true;
  bool joystick = true;
  bool speed100 = true;  // true: normal game speed
  bool performanceMode = false;
  bool hardMode = false;

  void VisitFlags(engine::Archive& a);
  bool operator==(const SettingFlags&) const = default;
};

// Boosts, last login, versions, quests and settings ("newMisc.json").
class MiscSave : public SettingFlags {
 public:
  MiscSave();

  engine::OrderedMap<BoostManager::BoostType, std::vector<Boost>> boosts;
  std::string lastLogin;  // UTC, see SaveClock
  int saveVersion = 0;    // raised at every local save
  std::optional<std::string> updateVersion;  // the application version that wrote the record
  double lastShopOpenVersion = 0;
  std::vector<QuestSaveData> activeQuests;

  MiscSave& ConvertToNew(const MiscSaveFile& old);

  void Visit(engine::Archive& a);
  bool operator==(const MiscSave&) const = default;
};

// The shop's new-game flag and chests bought per tier ("newShopHistory.json"). No old form.
class PurchaseHistorySave {
 public:
  bool isNew = false;
  std::array<int, ItemSave::kChestTiers> chests{};

  void Visit(engine::Archive& a);
  bool operator==(const PurchaseHistorySave&) const = default;
};
