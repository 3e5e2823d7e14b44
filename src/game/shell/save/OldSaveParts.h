#pragma once
#include <string>
#include <vector>

#include "game/shell/save/SaveParts.h"

// The part records of earlier releases, read once and converted (`ConvertToNew`), never
// written. Parts whose shape has not changed read into the current record.

// Same members as the current record `Current`.
template <typename Current>
class SameShapeOldRecord {
 public:
  Current data;
  void Read(savejson::Reader& r) { data.Read(r); }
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
  OrderedMap<int, int> unlockedZones;                 // zone -> level reached
  OrderedMap<int, std::vector<bool>> completedZone;  // zone -> completed per level

  void Read(savejson::Reader& r);
};

// Heroes keyed by number; the current hero is one of those numbers.
class CharacterSaveFile {
 public:
  int currentCharacter = 0;
  OldWorldProgressData progressData;
  OrderedMap<int, CharacterSaveData> characterData;

  void Read(savejson::Reader& r);
};

// Boost kinds keyed by number; no version members.
class MiscSaveFile : public SettingFlags {
 public:
  MiscSaveFile();

  OrderedMap<int, std::vector<Boost>> boosts;
  std::string lastLogin;
  std::vector<QuestSaveData> activeQuests;
  bool hasGottenReward = false;  // no successor

  void Read(savejson::Reader& r);
};
