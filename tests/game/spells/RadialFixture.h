#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/skills/Radial.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/SpellFixture.h"

namespace radial_testing {

// A radial spell taken as the run's start spell by the player at the origin, its cast timer
// held until a test casts. In-game time runs at engine time (the normal-speed setting).
class RadialTest : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
  }

  template <typename Caster>
  Caster* Start(const std::string& spell) {
    UpgradeManager::OnGameStart("Skills/Spells/" + spell, {});
    auto* caster = player->GetComponent<Caster>();
    EXPECT_TRUE(caster) << spell;
    if (caster) caster->timer = kHold;
    Step(1);  // the talent table collects its talents
    return caster;
  }

  // Every live object of type T in the scene, in creation order.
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

  // The biologist set bonus on, its calls recorded: the hit object's class and place, and
  // the point it named.
  struct Ally {
    std::string kind;
    engine::Vector3 objectAt;
    engine::Vector3 at;
    template <typename T>
    bool Is() const {
      return kind == typeid(T).name();
    }
  };
  std::vector<Ally>& CountAllies() {
    SetBonusRadial::biologist = true;
    SetBonusRadial::onBiologistSpawn = [this](Radial* r, engine::Vector3 at) {
      if (r) allies.push_back({typeid(*r).name(), r->transform().position(), at});
    };
    return allies;
  }

  // Frames enough for a physics step, so that triggers have met what stands in them.
  void Settle() { Step(2); }

  // An enemy that stays where it is put (stunned for good).
  EnemyStats& Standing(engine::Vector3 at, float health = 1000.0f) {
    EnemyStats& e = Enemy(at, health);
    Status(e).ApplyStun(kHold, 0.0f);
    return e;
  }

  static engine::Collider2D* Body(EnemyStats& e) { return e.GetComponent<engine::Collider2D>(); }
  static EnemyStatusManager& Status(EnemyStats& e) { return *e.components->status; }
  static float Lost(const EnemyStats& e, float from = 1000.0f) { return from - e.health; }

  static constexpr float kHold = 1000.0f;  // a cast timer that does not run out in a test
  std::vector<Ally> allies;
};

}  // namespace radial_testing
