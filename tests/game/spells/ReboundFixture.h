#pragma once
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/SpellFixture.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/ReboundTalent.h"

namespace spell_testing {

// The player at the origin with in-game time equal to engine time, stepped at 1/60 s unless
// a test says otherwise; spells are taken through their real pick.
class ReboundTest : public SpellTest {
 protected:
  std::map<std::string, int> throws_;
  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
  }

  // The spell's caster on the player, taken through its skill's pick.
  template <typename T>
  T& Take(const std::string& spell) {
    const auto* skill = engine::Resources::Load<SpellSkill>("Skills/Spells/" + spell);
    EXPECT_TRUE(skill) << spell;
    skill->PickSkill(true);
    T* caster = player->GetComponent<T>();
    EXPECT_TRUE(caster) << spell;
    return *caster;
  }

  // The live objects of a kind the spells have thrown.
  template <typename T>
  std::vector<T*> Live() const {
    std::vector<T*> out;
    if (engine::Transform* pools = PlayerStaticData::Pools()) {
      for (T* t : pools->gameObject().GetComponentsInChildren<T>(false)) out.push_back(t);
    }
    return out;
  }

  // A grunt that stands where it is put: no walking, no knockback.
  EnemyStats& Post(engine::Vector3 at, float health = 1e4f) {
    EnemyStats& e = Enemy(at, health);
    if (auto* walk = e.GetComponent<EnemyMovement>()) walk->SetEnabled(false);
    if (auto* body = e.GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    return e;
  }

  static engine::Collider2D* Col(EnemyStats& e) { return e.GetComponent<engine::Collider2D>(); }
  static EnemyStatusManager& S(EnemyStats& e) { return *e.components->status; }
  // The damage `e` has lost since `before`, before its damage-taken factor.
  static float Lost(EnemyStats& e, float before) { return (before - e.health) / e.GetDamageTaken(); }
  // Counts every rebound object that comes alive, by its skill's name.
  std::map<std::string, int>& CountThrows() {
    SpellEventHandler::AddOnEnableData(SpellType::Rebound, [this](const std::string& name) { ++throws_[name]; });
    return throws_;
  }
  engine::Collider2D* PlayerCol() const { return player->GetComponent<engine::Collider2D>(); }

  void InGameSeconds(double s, double dt = kFrame) { Step(static_cast<int>(std::lround(s / dt)), dt); }

  // Degrees from `a` to `b`, in (-180, 180].
  static float Turn(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }
};

}  // namespace spell_testing
