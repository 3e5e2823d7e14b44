// Conversion of the part records of earlier releases (see OldSaveParts.h).
#include <algorithm>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "game/heroes/Character.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/OldSaveParts.h"

CharacterSave& CharacterSave::ConvertToNew(const CharacterSaveFile& old) {
  DEBUGGER::Log("Converted", false);
  // A name no hero of the game has (damaged, or a hero since removed) cannot be played: the last
  // played hero then falls back to Bob and such a record is left out, as a new save would mend it.
  const std::string& played = old.characterData.at(old.currentCharacter).name;
  currentCharacter = Character::IsKnownName(played) ? played : "Bob";
  if (currentCharacter != played) {
    engine::Debug::LogWarning("old save: the last played hero '" + played + "' is not a known hero; Bob is taken");
  }

  progressData = WorldProgressData(old.progressData.prestiegeLevel, old.progressData.prestiegeIndex);
  // The furthest zone reached becomes the current position; zone 0 never counts.
  const engine::OrderedMap<int, int>& zones = old.progressData.unlockedZones;
  auto best = zones.end();
  for (auto it = zones.begin(); it != zones.end(); ++it) {
    if (it->first > 0 && (best == zones.end() || it->first > best->first)) best = it;
  }
  if (best != zones.end()) {
    progressData.currentZone = best->first;
    const int lastLevel = WorldProgressData::kLevelsPerZone - 1;
    progressData.currentLevel = std::clamp(best->second, 0, lastLevel);
    if (progressData.currentLevel != best->second) {
      engine::Debug::LogWarning("old save: level " + std::to_string(best->second) + " of zone " +
                                std::to_string(best->first) + " is not a level; taken as " +
                                std::to_string(progressData.currentLevel));
    }
  }

  characterData.clear();
  for (const auto& [number, hero] : old.characterData) {
    if (!Character::IsKnownName(hero.name)) {
      engine::Debug::LogWarning("old save: hero " + std::to_string(number) + " '" + hero.name +
                                "' is not a known hero; left out");
      continue;
    }
    CharacterSaveData converted = hero;
    // Bertha's talent layout changed since; her old picks do not fit it.
    if (converted.name == "Bertha") {
      converted.talents = engine::Grid2D<bool>(CharacterSaveData::kTalentRows, CharacterSaveData::kTalentCols, false);
    }
    if (!characterData.Add(converted.name, converted)) {
      throw std::invalid_argument("two old heroes are named '" + converted.name + "'");
    }
  }
  return *this;
}

ItemSave& ItemSave::ConvertToNew(const ItemSaveFile& old) {
  *this = old.data;
  return *this;
}

ArchiveSave& ArchiveSave::ConvertToNew(const ArchiveSaveFile& old) {
  *this = old.data;
  return *this;
}

BuildingSave& BuildingSave::ConvertToNew(const BuildingSaveFile& old) {
  *this = old.data;
  return *this;
}

MageTowerSave& MageTowerSave::ConvertToNew(const MageTowerSaveFile& old) {
  *this = old.data;
  return *this;
}

StateSave& StateSave::ConvertToNew(const StateSaveFile& old) {
  *this = old.data;
  return *this;
}

MiscSave& MiscSave::ConvertToNew(const MiscSaveFile& old) {
  boosts.clear();
  for (const auto& [kind, list] : old.boosts) boosts.Set(static_cast<BoostManager::BoostType>(kind), list);
  lastLogin = old.lastLogin;
  activeQuests = old.activeQuests;
  static_cast<SettingFlags&>(*this) = old;
  return *this;
}
