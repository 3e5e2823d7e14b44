/*
 * Checks that a hero's threat level stays in range and which parts of the record a prestige
 * clears.
 */
#include <gtest/gtest.h>

#include "game/heroes/CharacterSaveData.h"

namespace {

TEST(Heroes_Record, ThreatStaysWithinItsRange) {
  CharacterSaveData hero("Bob");
  hero.threatLevel = 1;
  // 1 - 2 would give -1 and is held at 0; at the top, 1000 + 1 stays 1000.
  hero.UpdateThreatLevel(-2);
  EXPECT_EQ(hero.threatLevel, 0);
  hero.threatLevel = 1000;
  hero.UpdateThreatLevel(1);
  EXPECT_EQ(hero.threatLevel, 1000);
}

TEST(Heroes_Record, PrestigeResetsProgressButKeepsTheHero) {
  CharacterSaveData hero("Bob");
  hero.isUnlocked = true;
  hero.hasBounty = true;
  hero.experience = 50;
  hero.level = 9;
  hero.threatLevel = 30;
  hero.talents.Set(3, 1, true);
  // Three slots go in and two come out, so a prestige also resets the number of slots.
  hero.equipedItems = {Item{"ring", 2, {0.6f, 0.4f}}, std::nullopt, Item{}};
  hero.OnPrestiege();
  CharacterSaveData expected("Bob");
  expected.isUnlocked = true;
  expected.hasBounty = true;
  EXPECT_EQ(hero, expected);
  EXPECT_EQ(hero.equipedItems.size(), 2u);
}

}  // namespace
