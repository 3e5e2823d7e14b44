#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/autoplay/Autoplay.h"
#include "support/AllocationCount.h"
#include "EnemyRunFixture.h"

namespace {

// A crowd chasing the hero, the autoplay steering it through them and the Arrow shooting,
// once it has settled: a frame like that allocates nothing (no scratch lists, no names, no
// event records made afresh).
class Run_CrowdFrame : public run_testing::EnemyRunTest {};

TEST_F(Run_CrowdFrame, ASettledCrowdFrameAllocatesNothing) {
  // Too tough to die while measured, so that no orb or pool grows, and a hero that outlives it.
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Health, 1.0e6f);
  PlayerStaticData::PlayerHealth()->Init(1.0e9f);
  Autoplay::Attach();
  const char* kinds[] = {"Grunt", "Slime", "Brute", "Bird"};
  for (int i = 0; i < 160; ++i) {
    const float a = 0.61803f * 6.2831853f * static_cast<float>(i);
    const float r = 3.0f + 0.05f * static_cast<float>(i);
    SpawnNear(kinds[i % 4], {r * std::cos(a), r * std::sin(a)});
  }
  Step(240);
  ASSERT_EQ(GlobalEntitiesManager::GetAllEnemiesAmount(), 160);

  fakes.haptics->pulses.reserve(1000);  // the fake's own record of the hero's hits
  engine::testing::AllocationCount::Start();
  Step(60);
  EXPECT_EQ(engine::testing::AllocationCount::Stop(), 0);
}

}  // namespace
