/*
 * Checks the global enemy factors, which are set and read through static calls but live in the
 * current EnemyGlobalStatManager component. Values set for one type multiply, and a type with
 * nothing set reads as 1. The newest manager takes over with empty lists.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "support/EngineTest.h"

namespace {

using Stat = EnemyGlobalStatManager::StatType;

class Enemies_Factors : public engine::testing::EngineTest {};

TEST_F(Enemies_Factors, ProductsOfEverythingSetPerType) {
  struct Case {
    const char* name;
    std::vector<std::pair<Stat, float>> set;
    float damage, health, speed, spawnSpeed;
  };
  // Repeated damage factors multiply wherever they stand in the list: 1.1 * 1.25 = 1.375, and 2 *
  // 2 = 4.
  const Case cases[] = {
      {"nothing set", {}, 1.0f, 1.0f, 1.0f, 1.0f},
      {"hard mode over level factors 1.1 and 1.2",
       {{Stat::Damage, 1.1f}, {Stat::Health, 1.2f}, {Stat::SpawnSpeed, 1.2f}, {Stat::Speed, 1.25f}, {Stat::Damage, 1.25f}},
       1.375f, 1.2f, 1.25f, 1.2f},
      {"damage twice by 2", {{Stat::Damage, 2.0f}, {Stat::Damage, 2.0f}}, 4.0f, 1.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& go = engine::GameObject::Create("Factors");
    auto& manager = go.AddComponent<EnemyGlobalStatManager>();
    for (const auto& [type, mod] : c.set) EnemyGlobalStatManager::SetMod(type, mod);
    EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), c.damage);
    EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Health), c.health);
    EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Speed), c.speed);
    EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::SpawnSpeed), c.spawnSpeed);
    // The manager's own health field has to agree with the static getter.
    EXPECT_FLOAT_EQ(manager.health, c.health);
    engine::DestroyImmediate(&go);
  }
}

TEST_F(Enemies_Factors, ANewManagerStartsAfreshAndNoneReadsOne) {
  // Without a manager the call is harmless, and reading falls back to the neutral 1.
  EnemyGlobalStatManager::SetMod(Stat::Damage, 3.0f);  // no manager: nothing to keep it
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), 1.0f);
  auto& first = engine::GameObject::Create("First").AddComponent<EnemyGlobalStatManager>();
  EnemyGlobalStatManager::SetMod(Stat::Speed, 1.5f);
  EXPECT_EQ(first.modLists[static_cast<size_t>(Stat::Speed)], std::vector<float>{1.5f});
  // The first manager still exists here, so the reading of 1 shows that static calls now go to the
  // second.
  engine::GameObject::Create("Second").AddComponent<EnemyGlobalStatManager>();
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Speed), 1.0f);
}

}  // namespace
