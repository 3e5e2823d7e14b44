#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/SpellFixture.h"
#include "game/skills/Summon.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/spells/summon/SummonTalent.h"

namespace summon_testing {

// The player at the origin on a bare field; in-game seconds are engine seconds (the
// normal-speed setting), so waits read as the Parts give them.
class SummonTest : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
  }

  // A summon spell taken as the run's start spell: its caster on the player.
  template <typename Caster>
  Caster* Take(const std::string& spell) {
    UpgradeManager::OnGameStart("Skills/Spells/" + spell, {});
    auto* caster = player->GetComponent<Caster>();
    EXPECT_TRUE(caster) << spell;
    return caster;
  }

  // The caster's living units of one kind, in spawn order.
  template <typename Unit>
  static std::vector<Unit*> Units(const SummonBase& caster) {
    std::vector<Unit*> out;
    for (const auto& s : caster.summons) {
      if (auto* u = dynamic_cast<Unit*>(s.get())) out.push_back(u);
    }
    return out;
  }

  // Every active object of one kind in the loaded scenes (bolts, novas: no caster lists them).
  template <typename T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
        for (T* t : root->GetComponentsInChildren<T>(false)) out.push_back(t);
      }
    }
    return out;
  }

  // Ground obstacles over a square round the hero: every placement point falls on them.
  static engine::GameObject& Obstacle(float size) {
    auto& go = engine::GameObject::Create("Rocks");
    go.SetLayer(RunLayers::Chunk);
    go.AddComponent<engine::BoxCollider2D>().SetSize({size, size});
    return go;
  }

  // An enemy that stays where it is put.
  EnemyStats& StillEnemy(engine::Vector3 at, float hp = 1000.0f) {
    EnemyStats& e = Enemy(at, hp);
    if (auto* rb = e.GetComponent<engine::Rigidbody2D>()) rb->SetConstraints(engine::kFreezeAll);
    return e;
  }
};

}  // namespace summon_testing
