#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/SpellFixture.h"

namespace missile_testing {

// A missile spell taken as the run's start spell by the player at the origin, its caster
// started (its pool made) and held from casting until a test lets it.
class MissileTest : public spell_testing::SpellTest {
 protected:
  template <typename Caster>
  Caster* Start(const std::string& spell) {
    UpgradeManager::OnGameStart("Skills/Spells/" + spell, {});
    auto* caster = player->GetComponent<Caster>();
    EXPECT_TRUE(caster) << spell;
    if (!caster) return nullptr;
    caster->timer = kHold;
    Step(1);
    caster->timer = kHold;
    return caster;
  }

  // The live projectiles under a caster's container, in creation order.
  template <typename P>
  static std::vector<P*> Live(const engine::Transform& container) {
    return container.gameObject().GetComponentsInChildren<P>(false);
  }

  // Degrees from `a` to `b`, in (-180, 180].
  static float Turn(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }

  static engine::Collider2D* Body(EnemyStats& e) { return e.GetComponent<engine::Collider2D>(); }
  static EnemyStatusManager& Status(EnemyStats& e) { return *e.components->status; }

  // In-game seconds at the run's game speed of 1.25.
  void StepInGame(double seconds) { StepSeconds(seconds / 1.25); }

  static constexpr float kHold = 1000.0f;  // a cast timer that does not run out in a test
};

}  // namespace missile_testing
