#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/run/RunFixture.h"

namespace spell_testing {

// A hit object that multiplies its hits by a settable factor.
class TestSpell : public Spell {
 public:
  float mod = 1.0f;
  float GetDamageMod() override { return mod; }
};

// The player on a bare field with an on-screen registry, grunts to hit and no critical
// hits unless a test asks for them.
class SpellTest : public run_testing::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    GlobalEntitiesManager::Create(nullptr);
    grunt = engine::Resources::Load<EnemyStatsData>("Enemies/Grunt");
    ASSERT_TRUE(grunt);
    NeutralManager::inst->baseCritChance = -1.0f;
  }
  void TearDown() override {
    // Handlers may hold a test's locals; the engine's reset disables objects after the body.
    SpellEventHandler::Initialize();
    // Their skills may be a test's locals too.
    for (auto& s : spells_) {
      if (s) s->skillData = nullptr;
    }
    PlayerTest::TearDown();
  }

  // A grunt at `at` with `health`; a kill counts in `kills` and puts it away as its pool would.
  EnemyStats& Enemy(engine::Vector3 at, float health = 1000.0f) {
    engine::GameObject& go = engine::Instantiate(grunt->Template(), at);
    auto* stats = go.GetComponent<EnemyStats>();
    stats->OnSetActive([this](const EnemyStatsData&, EnemyStats& e, bool removed) {
      if (!removed) ++kills;
      e.gameObject().SetActive(false);
    });
    stats->health = health;
    return *stats;
  }

  TestSpell& MakeSpell(const SkillData* data) {
    auto& s = engine::GameObject::Create("Test Spell").AddComponent<TestSpell>();
    s.skillData = data;
    spells_.emplace_back(&s);
    return s;
  }

  const EnemyStatsData* grunt = nullptr;
  int kills = 0;

 private:
  std::vector<engine::Ref<TestSpell>> spells_;
};

}  // namespace spell_testing
