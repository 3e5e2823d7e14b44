#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/spawner/Destroyer.h"
#include "game/run/spawner/Pools.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/spawner/Spawner.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/run/waves/WaveManager.h"
#include "RunFixture.h"

namespace run_testing {

// A default run on its feet with the timetable switched off, so that only the enemies a
// test places are on the field. The hero takes its start spell but is offered no start
// choice (no spell of it joins the tests' fights, and the run's draws stay the same as more
// spells are built). The first level-up choice is left open: the time scale is back to 1 for
// the test's own steps.
class EnemyRunTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    DefaultRun::Start(RecordWithoutStartChoices());
    for (int i = 0; i < 60 && !(OnGameLoadIn::Instance && SpawnManager::inst && SpawnManager::inst->spawner); ++i) Step(1);
    Step(1);
    ASSERT_TRUE(SpawnManager::inst && SpawnManager::inst->spawner && PlayerStaticData::Player());
    SpawnManager::inst->waveManager.reset();
    engine::Time::SetTimeScale(1.0f);
  }

  static const EnemyStatsData& Kind(const std::string& name) {
    const auto* data = engine::Resources::Load<EnemyStatsData>("Enemies/" + name);
    EXPECT_NE(data, nullptr) << name;
    return *data;
  }
  static SpawnManagerClasses::Spawner& spawner() { return *SpawnManager::inst->spawner; }
  static SpawnManagerClasses::Destroyer& destroyer() { return *SpawnManager::inst->destroyer; }
  static SpawnManagerClasses::Pools& pools() { return *SpawnManager::inst->pools; }
  static engine::Vector3 PlayerAt() { return PlayerStaticData::Player()->position(); }
  // An enemy of the kind `offset` from the player.
  static EnemyStats& SpawnNear(const std::string& kind, engine::Vector2 offset) {
    const engine::Vector3 p = PlayerAt();
    return spawner().Spawn(Kind(kind), {p.x + offset.x, p.y + offset.y, 0.0f});
  }
};

}  // namespace run_testing
