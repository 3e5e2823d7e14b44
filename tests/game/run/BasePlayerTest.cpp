/*
 * Runs the simulated menu player against real chest, combine and hero pages and judges it by what
 * it leaves in the inventory and in the hero's save data. BasePlayer::Step acts and tells whether
 * it had work, then the fixture's own Step lets one engine frame pass, so the two alternate in
 * both loops. The first fixture offers chests to open and rings to combine, the second a hero with
 * talent points to spend and rings to wear.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/Character.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/run/autoplay/BasePlayer.h"
#include "game/shell/ui/ShellLayout.h"
#include "support/EngineTest.h"

namespace {

class Run_BasePlayer : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    inventory = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    engine::Transform& canvas = ShellLayout::BuildCanvas("Base Canvas", 0);
    engine::Transform& screen = ShellLayout::Rect("Base Screen", canvas, ShellLayout::kMiddle, {}, {1920, 1080}).transform();
    RingCombineManager::Build(canvas);
    page = &ChestPageManager::Build(canvas, screen);
  }
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
  }
  InventoryManager* inventory = nullptr;
  ChestPageManager* page = nullptr;
};

TEST_F(Run_BasePlayer, OpensEveryChestThenCombinesThreeOfAKindUntilNoneAreLeft) {
  ChestPageManager::AcquireChest(ItemChest::ChestType::ShopMinor, 3);
  ChestPageManager::AcquireChest(ItemChest::ChestType::ShopSuperior, 1);
  RunSimulation::BasePlayer player;
  int frames = 0;
  // Stops at the first Step that finds no work. The cap of 3600 frames keeps a player that never
  // finishes from hanging the test.
  while (player.Step() && frames < 60 * 60) {
    Step(1);
    ++frames;
  }
  EXPECT_EQ(page->allChests, (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(page->all->activeSelf()) << "the page was left";
  EXPECT_FALSE(RingCombineManager::inst->all->activeSelf());
  std::map<std::pair<std::string, int>, int> kinds;
  int strength = 0;  // minor rings' worth: a combine turns three into one of the next tier
  for (const Item& r : inventory->allItems) {
    ++kinds[{r.StaticId, r.tier}];
    // Weights of 1, 3, 9 and 27 make three rings of one tier worth one of the next, so a combine
    // leaves the sum alone and a lost ring lowers it.
    strength += r.tier == 0 ? 1 : r.tier == 1 ? 3 : r.tier == 2 ? 9 : 27;
  }
  for (const auto& [kind, n] : kinds) EXPECT_LT(n, 3) << kind.first << " tier " << kind.second;
  // Three minor chests bring 15 rings worth 1 each, the superior one brings 5 worth 3 each: 30 in
  // all.
  EXPECT_EQ(strength, 15 + 5 * 3) << "twenty rings went in, none was lost";
  EXPECT_LT(inventory->allItems.size(), 20u) << "something was combined";
}

}  // namespace

namespace {

// The hero page over the content's heroes: Bob, the hero of the next runs, at level 3.
class Run_BasePlayerHeroes : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
    inventory = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    Base::HeroPageManager::Build(ShellLayout::BuildCanvas("Base Canvas", 0));
    bob = Base::HeroDataManager::CurrentCharacter();
    bob->saveData->level = 3;
  }
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
  }
  int Play() {
    RunSimulation::BasePlayer player;
    int acted = 0;
    // Runs all 120 frames even after Step has returned false, so a second visit to the page later
    // on would be counted too.
    for (int frame = 0; frame < 120; ++frame) {
      acted += player.Step() ? 1 : 0;
      Step(1);
    }
    return acted;
  }
  InventoryManager* inventory = nullptr;
  std::shared_ptr<Character> bob;
};

TEST_F(Run_BasePlayerHeroes, TheHeroSpendsItsPointsAndWearsTheBestRingsOnce) {
  // The best ring is gained in the middle, so wearing the first two in order of gain would fail.
  // Three different ids leave nothing to combine.
  const Item minor("ring_oak", 0, {0.5f, 0.5f}), heroic("ring_sage", 2, {0.6f, 0.4f}), superior("ring_gale", 1, {0.5f, 0.5f});
  InventoryManager::GainItems({minor, heroic, superior});
  EXPECT_EQ(Play(), 1) << "all of it in one visit's frame, nothing after";
  // Level 3 gives two points, one for each level past the first.
  EXPECT_EQ(bob->GetNumberOfPickedTalents(), 2);
  EXPECT_EQ(bob->GetFreeTalentPoints(), 0);
  EXPECT_EQ(bob->saveData->equipedItems[0], heroic);
  EXPECT_EQ(bob->saveData->equipedItems[1], superior);
  // A worn ring leaves the inventory, so only the one that found no slot is still there.
  EXPECT_EQ(inventory->allItems, std::vector<Item>{minor});
  EXPECT_FALSE(Base::HeroPageManager::inst->IsOpen()) << "the page was left";
  EXPECT_FALSE(Base::HeroPageManager::inst->talentPage->IsOpen());
}

TEST_F(Run_BasePlayerHeroes, NothingToSpendOpensNothing) {
  bob->saveData->level = 1;
  EXPECT_EQ(Play(), 0);
  EXPECT_FALSE(Base::HeroPageManager::inst->IsOpen());
}

}  // namespace
