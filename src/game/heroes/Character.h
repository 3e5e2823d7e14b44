#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/util/Grid2D.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/heroes/CharacterSaveData.h"
#include "game/heroes/CharacterStats.h"
#include "game/heroes/CharacterTalent.h"
#include "game/heroes/ItemStatTypes.h"

class CharacterTalentData;

// A hero: its authored data (an asset of "Characters", named by the hero's name, which is
// also the key of its stored record), and at run time the attached record and the picked
// state of its talents. The asset in the cache stays as authored; the base camp, the world
// map and the run share one hero object made by Instantiate, held by shared pointer.
class Character : public engine::Asset {
 public:
  static constexpr int kTalentRows = CharacterSaveData::kTalentRows;
  static constexpr int kTalentCols = CharacterSaveData::kTalentCols;
  static constexpr int kArchiveEntries = 3;
  static constexpr std::string_view kFolder = "Characters";
  // Whether a hero asset has this name; true for every name while no hero content exists.
  static bool IsKnownName(std::string_view name);
  // The top level of the hero of that name; unbounded when no readable hero asset has it.
  static double MaxLevelOf(std::string_view name);

  // --- authored -------------------------------------------------------------------------
  std::string animation;  // animator controller name, put on the player at run start
  std::string characterSprite, characterIcon, character3DIcon;  // sprite names
  std::string TalentDataName;  // class of the hero's CharacterTalentData, e.g. "BobTalentData"
  std::vector<CharacterTalent> talentsUnSorted;
  int maxLevel = 10;
  // Asset paths of spell skills ("Skills/Spells/Arrow"): the spell owned from the start and
  // the spells of the first choice. The spell framework resolves them.
  std::string startSpell;
  std::vector<std::string> startChoices;
  // Entries granted at the end of a run from hero level 4, 8 and the maximum level.
  std::array<engine::AssetRef<ArchiveScriptableObjectData>, kArchiveEntries> archiveData;
  std::vector<std::string> types;  // element names ("Physical", "Holy")
  CharacterStats stats;
  bool mythicHero = false;  // gets a stored record only once unlocked

  // --- run time -------------------------------------------------------------------------
  // The attached record; none until the hero registry attaches one.
  std::shared_ptr<CharacterSaveData> saveData;

  // A hero object: a copy of the asset with its own talent state.
  static std::shared_ptr<Character> Instantiate(const Character& asset);
  // The hero asset "Characters/<name>" instantiated; nullptr when there is no such hero.
  // Content faults throw engine::AssetError.
  static std::shared_ptr<Character> Instantiate(std::string_view name);

  // From the record; a hero without one reads as a fresh level-1 hero.
  int Level() const { return saveData ? saveData->level : 1; }
  float Experience() const { return saveData ? saveData->experience : 0.0f; }
  bool IsMaxLevel() const { return Level() == maxLevel; }
  // One point per level above the first, one more while the Ryokan stands; never more than
  // maxLevel - 1.
  int TotalTalentPoints() const;
  // The points not spent on picked talents; picks beyond the points (the Ryokan lost) count
  // for nothing, so this is never negative.
  int GetFreeTalentPoints() const;
  int GetNumberOfPickedTalents() const;
  // Unpicks every talent without running a listener.
  void ResetTalents();

  // Experience needed from the current level to the next.
  float ExperienceToLevelUp() const;
  // Adds experience and raises levels while it passes the threshold; at the maximum level
  // one threshold is taken off and the level stays. True when this call raised the level.
  // A non-finite amount is ignored. Throws std::logic_error without an attached record.
  bool GainExperience(float amount);
  // The base multiplier of the stat plus the values of the equipped rings that carry it.
  float GetStat(ItemStatTypes type) const;

  // A new snapshot of the picked talents, as the class TalentDataName names (checked at
  // load, so this throws engine::UnknownClass only for a hero built in code).
  std::unique_ptr<CharacterTalentData> CreateTalentData() const;

  // Rebuilds the grid from talentsUnSorted; a later talent in one cell replaces an earlier.
  void SortTalents();
  // The talent at (tier, index); nullptr for an empty cell or outside the grid. The pointer
  // lives as long as this hero object.
  CharacterTalent* GetTalent(int tier, int index);
  const CharacterTalent* GetTalent(int tier, int index) const;
  engine::Grid2D<const CharacterTalent*> TalentGrid() const;

  // Attaches a record. An unlock is never lost; the ring slots become exactly two. A loaded
  // record (isNew false) has its talent grid checked (an older two-column grid is widened,
  // a grid with a pick where the hero has no talent is cleared) and copied into the
  // talents' picked flags without running their listeners.
  void SetCharacterSaveData(std::shared_ptr<CharacterSaveData> data, bool isNew);

  void Visit(engine::Archive& a) override;

 private:
  void CheckTalentGrid(CharacterSaveData& data) const;
  // The talent tree page draws tiers top down: a lone talent of a tier stands in the middle
  // column, and the first empty tier ends the tree.
  void CheckTreeShape(engine::Archive& a) const;
  engine::Grid2D<bool> WidenedTalentGrid(const engine::Grid2D<bool>& old) const;

  engine::Grid2D<int> talents_{kTalentRows, kTalentCols, -1};  // index into talentsUnSorted, -1 empty
};
