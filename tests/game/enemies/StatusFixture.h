#pragma once
#include <cmath>

#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/statuses/ArcaneStackStatus.h"
#include "game/enemies/statuses/BlessedStatus.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/enemies/statuses/FrozenStatus.h"
#include "game/enemies/statuses/SlowStatus.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/enemies/statuses/VoltageStatus.h"
#include "game/enemies/statuses/WeakspotStatus.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/skills/talents/FireTalent.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/FrostTalent.h"
#include "game/skills/talents/HolyTalent.h"
#include "../skills/SpellFixture.h"

namespace status_testing {

// Grunts on a bare field with the player, no critical hits, talents at their neutral values
// and in-game time equal to engine time, stepped in quarter seconds (exact in binary). The
// player stands far off, so the grunts, who chase it, neither reach nor strike it meanwhile.
class StatusTest : public spell_testing::SpellTest {
 protected:
  static constexpr double kStep = 0.25;

  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
    player->transform().SetPosition({0.0f, 500.0f, 0.0f});
  }
  void TearDown() override {
    // Hooks may hold a test's locals: gone before the engine's reset ends the statuses.
    RunReset::Run();
    SpellTest::TearDown();
  }

  // In-game seconds, a whole number of steps.
  void Run(double seconds) { Step(static_cast<int>(std::lround(seconds / kStep)), kStep); }

  SkillData fireMissile_ = SkillData::Make({SpellType::Fire, SpellType::Missile});

  // The run's fire talent replaced by a fresh one, as the next run's would start: picks and
  // the hero calls then switch it.
  static FireTalent& FreshFireTalent() {
    engine::GameObject& folder = FireTalent::inst->gameObject();
    engine::DestroyImmediate(FireTalent::inst.get());
    return folder.AddComponent<FireTalent>();
  }

  static FrostTalent& FreshFrostTalent() {
    engine::GameObject& folder = FrostTalent::inst->gameObject();
    engine::DestroyImmediate(FrostTalent::inst.get());
    return folder.AddComponent<FrostTalent>();
  }

  static EnemyStatusManager& S(EnemyStats& e) { return *e.components->status; }
  static EnemyState& State(EnemyStats& e) { return *e.components->state; }
  static float Mod(EnemyStats& e, ModManager::ModType kind) { return e.modManager->GetMod(kind); }
  static bool CanMove(EnemyStats& e) {
    bool inAir = false;
    return State(e).CanMove(nullptr, inAir);
  }
};

}  // namespace status_testing
