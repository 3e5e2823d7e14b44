#include "game/shell/save/SaveParts.h"

#include "engine/serial/Archive.h"
#include "game/heroes/Character.h"
#include "game/shell/save/SaveClock.h"

void CharacterSave::Visit(engine::Archive& a) {
  const engine::Rule hero = engine::rule::Known(Character::IsKnownName, "hero");
  a.Member("currentCharacter", currentCharacter, hero)
      .Member("progressData", progressData)
      .Member("characterData", characterData, engine::rule::Keys(hero));
}

void ItemSave::Visit(engine::Archive& a) {
  // The chest page indexes the counts by tier; an empty list means "none yet".
  a.Member("allItems", allItems)
      .Member("chests", chests, engine::rule::Length(kChestTiers).OrEmpty().Each(engine::rule::AtLeast(0)));
}

void ArchiveSave::Visit(engine::Archive& a) { a.Member("archiveData", archiveData).Member("prestiegeData", prestiegeData); }

void BuildingSave::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Cell indexes; the grid checks the upper bound against its size.
  a.Member("unlockedBuildings", unlockedBuildings)
      .Member("resources", resources, Each(AtLeast(0)))
      .Member("coins", coins, AtLeast(0))
      .Member("buildingDatas", buildingDatas)
      .Member("unlockedGridsIndex", unlockedGridsIndex, Each(IndexFrom(0)));
}

void MageTowerSave::Visit(engine::Archive& a) { a.Member("mageTowerData", mageTowerData).Member("bountyData", bountyData); }

void StateSave::Visit(engine::Archive& a) {
  // -2 brand-new player, -1 not completed, the base tutorial's steps while it runs, 10 done.
  a.Member("corruptSaveFile", corruptSaveFile)
      .Member("analyticsConsent", analyticsConsent)
      .Member("tutorialState", tutorialState, engine::rule::Index(-2, 10))
      .Member("tutorialComplete", tutorialComplete);
}

// A brand-new record counts as saved now, in the one date form every save writes.
MiscSave::MiscSave() : lastLogin(SaveClock::Format(SaveClock::UtcNow())) {}

void MiscSave::Visit(engine::Archive& a) {
  a.Member("boosts", boosts)
      .Member("lastLogin", lastLogin)
      .Member("saveVersion", saveVersion, engine::rule::AtLeast(0))
      .Member("updateVersion", updateVersion)
      .Member("lastShopOpenVersion", lastShopOpenVersion, engine::rule::AtLeast(0))
      .Member("activeQuests", activeQuests);
  VisitFlags(a);
}

void SettingFlags::VisitFlags(engine::Archive& a) {
  a.Member("playMusic", playMusic)
      .Member("playSFX", playSFX)
      .Member("showDamageText", showDamageText)
      .Member("vibrations", vibrations)
      .Member("joystick", joystick)
      .Member("speed100", speed100)
      .Member("performanceMode", performanceMode)
      .Member("hardMode", hardMode);
}

void PurchaseHistorySave::Visit(engine::Archive& a) {
  a.Member("isNew", isNew).Member("chests", chests, engine::rule::Each(engine::rule::AtLeast(0)));
}
