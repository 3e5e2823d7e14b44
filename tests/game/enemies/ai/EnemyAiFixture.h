#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"
#include "game/run/RunFixture.h"

namespace enemy_testing {

// A decoy that summons put forward: counts what enemies deal it.
struct Decoy : engine::Component, IFriendlyHealth {
  float taken = 0.0f;
  bool TakeDamage(float amount) override {
    taken += amount;
    return false;
  }
};

// The player at the origin on a bare field and enemies built from a copy of an authored kind
// that each test may retune. Times in the helpers are in-game seconds.
class EnemyAiTest : public run_testing::PlayerTest {
 protected:
  // A kind from "Enemies/<name>" whose copy the test may change before spawning.
  EnemyStatsData& Kind(const std::string& name) {
    const auto* authored = engine::Resources::Load<EnemyStatsData>("Enemies/" + name);
    EXPECT_NE(authored, nullptr) << name;
    kinds_.push_back(std::make_unique<EnemyStatsData>(*authored));
    return *kinds_.back();
  }

  // An active enemy of `kind` at `at`, as the spawner hands it out; removals and kills are
  // counted.
  EnemyStats& Spawn(const EnemyStatsData& kind, engine::Vector3 at) {
    const EnemyStatsData* k = &kind;
    engine::Prefab prefab{kind.name(), [k](engine::GameObject& go) { EnemyTemplate::Build(go, *k); }};
    engine::GameObject& go = engine::Instantiate(prefab, at);
    auto* stats = go.GetComponent<EnemyStats>();
    stats->OnSetActive([this](const EnemyStatsData&, EnemyStats&, bool removed) { ++(removed ? removals : kills); });
    return *stats;
  }

  void StepInGame(double seconds) { StepSeconds(seconds / TimeManager::IN_GAME_SPEED_MOD()); }

  static EnemyState& State(EnemyStats& e) { return *e.components->state; }

  int removals = 0;
  int kills = 0;

 private:
  std::vector<std::unique_ptr<EnemyStatsData>> kinds_;
};

}  // namespace enemy_testing
