/*
 * Binds the members of the older part records to their stored names, with limits on some values.
 * The quoted names must stay as spelled, odd ones included, because they tie each member to the
 * stored text.
 */
#include "game/shell/save/OldSaveParts.h"

#include "engine/serial/Archive.h"
#include "game/shell/save/SaveClock.h"

void OldWorldProgressData::Visit(engine::Archive& a) {
  a.Member("prestiegeLevel", prestiegeLevel, engine::rule::AtLeast(0))
      .Member("prestiegeIndex", prestiegeIndex, engine::rule::AtLeast(0))
      .Member("winStreak", winStreak, engine::rule::AtLeast(0))
      .Member("unlockedZones", unlockedZones)
      .Member("completedZone", completedZone);
}

void CharacterSaveFile::Visit(engine::Archive& a) {
  a.Member("currentCharacter", currentCharacter)
      .Member("progressData", progressData)
      .Member("characterData", characterData);
}

// Starts as the current UTC time in the form SaveClock::Parse accepts, rather than as an empty
// string.
MiscSaveFile::MiscSaveFile() : lastLogin(SaveClock::Format(SaveClock::UtcNow())) {}

void MiscSaveFile::Visit(engine::Archive& a) {
  // Boost kinds by number.
  const int lastKind = static_cast<int>(BoostManager::BoostType::Hero);
  // Boost keys may run from 0 to the number of BoostType::Hero.
  a.Member("boosts", boosts, engine::rule::Keys(engine::rule::Index(0, lastKind)))
      .Member("lastLogin", lastLogin)
      .Member("activeQuests", activeQuests)
      .Member("hasGottenReward", hasGottenReward);
  VisitFlags(a);
}
