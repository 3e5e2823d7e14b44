#include "game/shell/save/OldSaveParts.h"

#include "game/shell/save/SaveClock.h"

void OldWorldProgressData::Read(savejson::Reader& r) {
  r.Read("prestiegeLevel", prestiegeLevel)
      .Read("prestiegeIndex", prestiegeIndex)
      .Read("winStreak", winStreak)
      .Read("unlockedZones", unlockedZones)
      .Read("completedZone", completedZone);
}

void CharacterSaveFile::Read(savejson::Reader& r) {
  r.Read("currentCharacter", currentCharacter).Read("progressData", progressData).Read("characterData", characterData);
}

MiscSaveFile::MiscSaveFile() : lastLogin(SaveClock::Format(SaveClock::UtcNow())) {}

void MiscSaveFile::Read(savejson::Reader& r) {
  r.Read("boosts", boosts)
      .Read("lastLogin", lastLogin)
      .Read("activeQuests", activeQuests)
      .Read("hasGottenReward", hasGottenReward);
  ReadFlags(r);
  for (const auto& [kind, list] : boosts) {
    if (!engine::EnumIsMember<BoostManager::BoostType>(kind)) {
      r.Fail("boosts." + std::to_string(kind), "is not a boost kind");
    }
  }
}
