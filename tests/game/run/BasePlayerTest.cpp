#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/heroes/AllItems.h"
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
    strength += r.tier == 0 ? 1 : r.tier == 1 ? 3 : r.tier == 2 ? 9 : 27;
  }
  for (const auto& [kind, n] : kinds) EXPECT_LT(n, 3) << kind.first << " tier " << kind.second;
  EXPECT_EQ(strength, 15 + 5 * 3) << "twenty rings went in, none was lost";
  EXPECT_LT(inventory->allItems.size(), 20u) << "something was combined";
}

}  // namespace
