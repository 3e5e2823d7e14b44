#pragma once
#include <string>
#include <vector>

#include "game/shell/save/SaveParts.h"

namespace engine {
class Archive;
}  // namespace engine

// The part records of earlier releases, read once and converted (`ConvertToNew`), never
// written. Parts whose shape has not changed read into the current record.

// Same members as the current record `Current`.
template <typename Current>
class SameShapeOldRecord {
 public:
  Current data;
  void Visit(engine::Archive& a) { data.Visit(a); }
};

class ItemSaveFile : public SameShapeOldRecord<ItemSave> {};
class ArchiveSaveFile : public SameShapeOldRecord<ArchiveSave> {};
class BuildingSaveFile : public SameShapeOldRecord<BuildingSave> {};
class MageTowerSaveFile : public SameShapeOldRecord<MageTowerSave> {};
class StateSaveFile : public SameShapeOldRecord<StateSave> {};

// World progress before the map kept one position: levels reached per zone.
class OldWorldProgressData {
 public:
  int prestiegeLevel = 0;
  int prestiegeIndex = 0;
  int winStreak = 0;
  engine::OrderedMap<int, int> unlockedZones;                 // zone -> level reached
  engine::OrderedMap<int, std::vector<bool>> completedZone;  // zone -> completed per level

  void Visit(engine::Archive& a);
};

// Heroes keyed by number; the current hero is one of those numbers.
class CharacterSaveFile {
 public:
  int currentCharacter = 0;
  OldWorldProgressData progressData;
  engine::OrderedMap<int, CharacterSaveData> characterData;

  void Visit(engine::Archive& a);
};

// Boost kinds keyed by number; no version members.
class MiscSaveFile : public SettingFlags {
 public:
  MiscSaveFile();

  engine::OrderedMap<int, std::vector<Boost>> boosts;
  std::string lastLogin;
  std::vector<QuestSaveData> activeQuests;
  bool hasGottenReward = false;  // no successor

  void Visit(engine::Archive& a);
};
