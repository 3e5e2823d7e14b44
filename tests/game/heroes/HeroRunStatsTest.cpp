/*
 * Checks that a run's player gets the same level and stats as the hero model computes, with no
 * ring, one ring or two. Each case creates a run record, changes the hero inside it, initializes a
 * PlayerManager from that record and compares the two stat by stat. The player object is made and
 * destroyed within each round.
 */
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/heroes/AllItems.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/player/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

class Heroes_RunStats : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The ring list is static, so it is emptied for the tests that follow.
    AllItems::Set({});
    EngineTest::TearDown();
  }
};

// Each hero's run record, the hero wearing rings of its own: the run's player takes the
// hero's level and the nine stats, rings included, as the hero model gives them.
TEST_F(Heroes_RunStats, TheRunTakesEachHerosStatsWithItsRings) {
  AllItems::Initialize();
  const struct {
    const char* hero;
    int level;
    std::optional<Item> first, second;
  } cases[] = {
      {"Bob", 1, std::nullopt, std::nullopt},
      {"Bertha", 3, Item("ring_ember", 0, {0.6f, 0.4f}), std::nullopt},
      {"Bosse", 5, Item("ring_gale", 1, {0.5f, 0.5f}), Item("ring_oak", 2, {0.9f, 0.1f})},
      {"Brasse", 7, std::nullopt, Item("ring_sage", 3, {0.7f, 0.3f})},
      {"Escanor", 2, Item("ring_titan", 2, {0.55f, 0.45f}), Item("ring_titan", 1, {0.8f, 0.2f})},
      {"Lysander", 10, Item("ring_oak", 3, {0.99f, 0.01f}), Item("ring_ember", 3, {0.5f, 0.5f})},
      {"Matilda", 4, Item("ring_sage", 0, {0.6f, 0.4f}), Item("ring_gale", 0, {0.75f, 0.25f})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hero);
    std::string error;
    DefaultRun::Options options;
    options.hero = c.hero;
    auto record = DefaultRun::CreateRecord(options, error);
    ASSERT_TRUE(record) << error;
    Character& hero = *record->heroData->hero;
    // Level and rings must be in place before Initialize, which takes the hero's values over into
    // the player.
    hero.saveData->level = c.level;
    hero.saveData->equipedItems = {c.first, c.second};

    engine::GameObject& player = engine::GameObject::Create("Player");
    player.AddComponent<PlayerManager>();
    PlayerManager::Initialize(*record->heroData, 0.0f);
    ASSERT_TRUE(PlayerManager::inst);
    EXPECT_EQ(PlayerManager::inst->heroLevel, c.level);
    // Counts the stats that lie above the hero's own value without rings. Bob wears none and must
    // end at 0, while Escanor with two must end above 0; this catches rings missing on both sides
    // of the comparison above.
    int raised = 0;
    for (size_t i = 0; i < PlayerManager::kHeroStats; ++i) {
      const auto stat = static_cast<ItemStatTypes>(i);
      EXPECT_FLOAT_EQ(PlayerManager::inst->heroStats[i], hero.GetStat(stat)) << engine::EnumName(stat);
      raised += PlayerManager::inst->heroStats[i] > hero.stats.GetStat(stat) ? 1 : 0;
    }
    const int rings = (c.first ? 1 : 0) + (c.second ? 1 : 0);
    EXPECT_EQ(raised > 0, rings > 0) << "the rings reach the run";
    // Removed at once, so that inst in the next round can only be that round's player.
    engine::DestroyImmediate(&player);
  }
}

}  // namespace
