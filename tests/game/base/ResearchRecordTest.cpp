/*
 * Checks the plain records behind research and the archive without a game world: the lookup of a
 * node by its building's name, the expiry of a boost and the merging of a run's discoveries.
 */
#include <gtest/gtest.h>

#include "game/base/ArchiveData.h"
#include "game/base/MageTowerTalentData.h"

namespace {

TEST(Base_Research, NodesAreFoundByBuildingName) {
  MageTowerTalentData data;
  data.talentLevels.Set(1, 1, 2);  // "Market"
  int x = -1, y = -1;
  EXPECT_TRUE(data.GetIndexes("Market", x, y));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  EXPECT_TRUE(data.HasUnlockedBuilding("Market"));
  // The highest building level is the node's level less one: 2 gives 1, and an unresearched node
  // at 0 gives -1.
  EXPECT_EQ(data.GetMaxLevel("Market"), 1);
  EXPECT_FALSE(data.HasUnlockedBuilding("Dojo"));
  EXPECT_EQ(data.GetMaxLevel("Dojo"), -1) << "found, but not researched";
  // Both outputs still hold 1 or another node's place from earlier lookups, so the zeros show that
  // a miss resets them.
  EXPECT_FALSE(data.GetIndexes("Bakery", x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(data.GetMaxLevel("Bakery"), -1);
  EXPECT_EQ(data.talentPoints, 1) << "a new record has one research point";
}

TEST(Base_Research, ABoostCountsOnlyWhileTimeIsLeft) {
  ResearchBoost boost(3600, 1.5f);
  EXPECT_TRUE(boost.IsActive());
  EXPECT_EQ(boost.BoostMod(), 1.5f);
  // This leaves -3600 seconds. Time below zero counts as expired, and the factor falls back to a
  // neutral 1.
  boost.timeRemaining -= 7200;
  EXPECT_FALSE(boost.IsActive());
  EXPECT_EQ(boost.BoostMod(), 1.0f);
}

TEST(Base_Archive, DiscoveriesOnlyEverRise) {
  ArchiveData archive;
  archive.unlockedData.Add("Fireball", 1);
  archive.unlockedData.Add("Icicle", 0);
  engine::OrderedMap<std::string, int> run;
  run.Add("Fireball", 0);
  run.Add("Icicle", 1);
  run.Add("Bob 1", 0);
  archive.Update(run);
  EXPECT_EQ(archive.unlockedData.at("Fireball"), 1);
  EXPECT_EQ(archive.unlockedData.at("Icicle"), 1);
  EXPECT_EQ(archive.unlockedData.at("Bob 1"), 0);
  EXPECT_EQ(archive.unlockedData.size(), 3u);
}

}  // namespace
