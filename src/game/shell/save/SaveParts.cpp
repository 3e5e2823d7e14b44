#include "game/shell/save/SaveParts.h"

#include "game/shell/save/SaveClock.h"

void CharacterSave::Read(savejson::Reader& r) {
  r.Read("currentCharacter", currentCharacter).Read("progressData", progressData).Read("characterData", characterData);
}

void CharacterSave::Write(savejson::Writer& w) const {
  w.Write("currentCharacter", currentCharacter).Write("progressData", progressData).Write("characterData", characterData);
}

void ItemSave::Read(savejson::Reader& r) {
  r.Read("allItems", allItems).Read("chests", chests);
  // The chest page indexes the list by tier; an empty list means "none yet".
  if (!chests.empty() && chests.size() != kChestTiers) r.Fail("chests", "must hold 0 or 3 counts");
}

void ItemSave::Write(savejson::Writer& w) const { w.Write("allItems", allItems).Write("chests", chests); }

void ArchiveSave::Read(savejson::Reader& r) { r.Read("archiveData", archiveData).Read("prestiegeData", prestiegeData); }

void ArchiveSave::Write(savejson::Writer& w) const {
  w.Write("archiveData", archiveData).Write("prestiegeData", prestiegeData);
}

void BuildingSave::Read(savejson::Reader& r) {
  r.Read("unlockedBuildings", unlockedBuildings)
      .Read("resources", resources)
      .Read("coins", coins)
      .Read("buildingDatas", buildingDatas)
      .Read("unlockedGridsIndex", unlockedGridsIndex);
  // Cell indexes; the grid checks the upper bound against its size.
  for (size_t i = 0; i < unlockedGridsIndex.size(); ++i) {
    r.Min("unlockedGridsIndex[" + std::to_string(i) + "]", unlockedGridsIndex[i], 0);
  }
}

void BuildingSave::Write(savejson::Writer& w) const {
  w.Write("unlockedBuildings", unlockedBuildings)
      .Write("resources", resources)
      .Write("coins", coins)
      .Write("buildingDatas", buildingDatas)
      .Write("unlockedGridsIndex", unlockedGridsIndex);
}

void MageTowerSave::Read(savejson::Reader& r) { r.Read("mageTowerData", mageTowerData).Read("bountyData", bountyData); }

void MageTowerSave::Write(savejson::Writer& w) const {
  w.Write("mageTowerData", mageTowerData).Write("bountyData", bountyData);
}

void StateSave::Read(savejson::Reader& r) {
  r.Read("corruptSaveFile", corruptSaveFile)
      .Read("analyticsConsent", analyticsConsent)
      .Read("tutorialState", tutorialState)
      .Read("tutorialComplete", tutorialComplete);
}

void StateSave::Write(savejson::Writer& w) const {
  w.Write("corruptSaveFile", corruptSaveFile)
      .Write("analyticsConsent", analyticsConsent)
      .Write("tutorialState", tutorialState)
      .Write("tutorialComplete", tutorialComplete);
}

// A brand-new record counts as saved now, in the one date form every save writes.
MiscSave::MiscSave() : lastLogin(SaveClock::Format(SaveClock::UtcNow())) {}

void MiscSave::Read(savejson::Reader& r) {
  r.Read("boosts", boosts)
      .Read("lastLogin", lastLogin)
      .Read("saveVersion", saveVersion)
      .Read("updateVersion", updateVersion)
      .Read("lastShopOpenVersion", lastShopOpenVersion)
      .Read("activeQuests", activeQuests);
  ReadFlags(r);
}

void MiscSave::Write(savejson::Writer& w) const {
  w.Write("boosts", boosts)
      .Write("lastLogin", lastLogin)
      .Write("saveVersion", saveVersion)
      .Write("updateVersion", updateVersion)
      .Write("lastShopOpenVersion", lastShopOpenVersion)
      .Write("activeQuests", activeQuests);
  WriteFlags(w);
}

void SettingFlags::ReadFlags(savejson::Reader& r) {
  r.Read("playMusic", playMusic)
      .Read("playSFX", playSFX)
      .Read("showDamageText", showDamageText)
      .Read("vibrations", vibrations)
      .Read("joystick", joystick)
      .Read("speed100", speed100)
      .Read("performanceMode", performanceMode)
      .Read("hardMode", hardMode);
}

void SettingFlags::WriteFlags(savejson::Writer& w) const {
  w.Write("playMusic", playMusic)
      .Write("playSFX", playSFX)
      .Write("showDamageText", showDamageText)
      .Write("vibrations", vibrations)
      .Write("joystick", joystick)
      .Write("speed100", speed100)
      .Write("performanceMode", performanceMode)
      .Write("hardMode", hardMode);
}

void PurchaseHistorySave::Read(savejson::Reader& r) { r.Read("isNew", isNew).Read("chests", chests); }

void PurchaseHistorySave::Write(savejson::Writer& w) const { w.Write("isNew", isNew).Write("chests", chests); }
