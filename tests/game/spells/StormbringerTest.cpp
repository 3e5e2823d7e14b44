/*
 * Puts a Stormbringer caster on the player and checks the waves it summons, the beam each unit
 * draws to the hero, the conductivity factor on enemies in that beam, and revival. Most tests set
 * a huge cooldown before the first step, so that a single wave comes and its unit can be moved to
 * a known place. The beam is then steered by moving the hero, and its effects are read from hit
 * events and from the enemies' damage-taken factor.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyModManager.h"
#include "game/run/mods/Mod.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/Stormbringer.h"
#include "game/spells/summon/StormbringerBase.h"
#include "game/spells/summon/SummonUnits.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

// The caster as the hero kit will add it (until the kit calls it, tests make it directly).
class Spells_Stormbringer : public summon_testing::SummonTest {
 protected:
  // Init has to come before the first step, because the first wave is spawned in it.
  StormbringerBase& Caster(int level) {
    auto& c = player->AddComponent<StormbringerBase>();
    c.Init(engine::Prefabs::Get(SummonTemplates::kStormbringer),
           engine::Resources::Load<SkillData>(SummonTemplates::kStormbringerData), level);
    return c;
  }
  // The factor on damage an enemy takes: 1 when nothing touches it, 1.5 in a conducting beam.
  static float DamageTaken(EnemyStats& e) { return e.modManager->GetMod(ModManager::ModType::DamageTaken); }
};

TEST_F(Spells_Stormbringer, TheTalentLevelGivesTheWaveAndConductivity) {
  struct Case {
    int level;
    size_t perWave;
    bool conductivity;
  };
  for (const Case& c : {Case{1, 1, false}, Case{2, 1, true}, Case{3, 3, true}}) {
    StormbringerBase& caster = Caster(c.level);
    EXPECT_EQ(caster.conductivity, c.conductivity) << c.level;
    Step(1);
    EXPECT_EQ(caster.summons.size(), 1u) << "the first wave comes at the first frame";
    // Units of a wave follow each other by 0.25 s: at level 3 the first comes at 0, the second at
    // 0.25 and the third at 0.5, so two stand here. At the lower levels the wave is already
    // complete with one.
    StepSeconds(0.26);
    EXPECT_EQ(caster.summons.size(), std::min<size_t>(2, c.perWave)) << "0.25 s apart";
    StepSeconds(1.0);
    EXPECT_EQ(caster.summons.size(), c.perWave) << c.level;
    for (const auto& s : caster.summons) {
      const engine::Vector3 p = s->transform().position();
      EXPECT_LE(std::fabs(p.x), StormbringerBase::kReach);
      EXPECT_LE(std::fabs(p.y), StormbringerBase::kReach);
      EXPECT_EQ(static_cast<Stormbringer*>(s.get())->conductivity, c.conductivity);
    }
    EXPECT_THROW(caster.OnUpgrade(0), std::logic_error) << "no upgrades";
    // Removed so that the next level starts with a caster of its own.
    engine::DestroyImmediate(&caster);
  }
}

TEST_F(Spells_Stormbringer, TheBeamFollowsTheHeroAndHitsWhatItCrossesForFourEachSecond) {
  StormbringerBase& caster = Caster(1);
  // Set before the first step, so the wave that comes there is the only one of the test.
  caster.cooldown = 1000.0f;
  Step(1);
  ASSERT_EQ(caster.summons.size(), 1u);
  auto& unit = *static_cast<Stormbringer*>(caster.summons.front().get());
  unit.transform().SetPosition({-6, 0, 0});

  // Whatever raises the damage of spells leaves the beam at 4.
  caster.damageMod = 3.0f;
  SummonTalent::inst->OnPick("recruitment");
  std::vector<float> hits;
  SpellEventHandler::AddOnHitData(SpellType::Storm, [&](SpellHitData& h) { hits.push_back(h.damage); });

  player->transform().SetPosition({6, 0, 0});
  Step(1);
  ASSERT_EQ(unit.lr->positionCount(), 2);
  EXPECT_EQ(unit.lr->GetPosition(0), (engine::Vector3{-6, 0.5f, 0}));
  EXPECT_EQ(unit.lr->GetPosition(1), (engine::Vector3{6, 0.5f, 0}));
  ASSERT_EQ(unit.ec->points().size(), 2u);
  // The line is drawn in world space, but the collider's points count from the unit: the hero at x
  // = 6 and the unit at -6 give 12.
  EXPECT_EQ(unit.ec->points()[1], (engine::Vector2{12, 0.5f}));

  EnemyStats& crossing = StillEnemy({0, 0.5f, 0});
  StepSeconds(2.05);
  // Two full seconds, two hits: one more on first touch would make three.
  EXPECT_EQ(hits.size(), 2u) << "one hit a second while it touches";
  for (float h : hits) EXPECT_FLOAT_EQ(h, 4.0f);

  // The hero walks off: the beam goes with it and leaves the enemy behind.
  player->transform().SetPosition({-6, 8, 0});
  // The beam now runs straight up at x = -6, six units from the enemy, so two more seconds may add
  // no hit.
  StepSeconds(2.0);
  EXPECT_EQ(hits.size(), 2u);
  EXPECT_EQ(unit.lr->GetPosition(1), (engine::Vector3{-6, 8.5f, 0}));
  crossing.gameObject().SetActive(false);
}

TEST_F(Spells_Stormbringer, ConductivityHoldsWhileAnEnemyTouchesABeamAndEndsWhenEitherGoes) {
  StormbringerBase& caster = Caster(2);
  caster.cooldown = 1000.0f;
  Step(1);
  ASSERT_EQ(caster.summons.size(), 1u);
  auto& unit = *static_cast<Stormbringer*>(caster.summons.front().get());
  unit.transform().SetPosition({-6, 0, 0});
  player->transform().SetPosition({6, 0, 0});

  EnemyStats& e = StillEnemy({0, 0.5f, 0});
  EnemyStats& away = StillEnemy({0, 5, 0});
  Step(2);
  // The enemy outside the beam is the yardstick: the factor must go to the one touched and to
  // nobody else.
  EXPECT_FLOAT_EQ(DamageTaken(e), 1.5f * DamageTaken(away));
  EXPECT_FLOAT_EQ(DamageTaken(away), 1.0f);

  e.transform().SetPosition({0, 3, 0});
  Step(2);
  EXPECT_FLOAT_EQ(DamageTaken(e), 1.0f) << "stepped out";
  e.transform().SetPosition({0, 0.5f, 0});
  Step(2);
  // Exactly 1.5 again: a factor left over from the first visit would make 2.25.
  EXPECT_FLOAT_EQ(DamageTaken(e), 1.5f) << "back in";

  // An enemy killed in the beam (put away by its pool) leaves it: off the beam's list, and
  // without the factor when it comes back somewhere else.
  EnemyStats& killed = StillEnemy({2, 0.5f, 0});
  Step(2);
  ASSERT_EQ(unit.enemiesInRange.size(), 2u);
  EXPECT_FLOAT_EQ(DamageTaken(killed), 1.5f);
  // Being switched off stands in for the pool putting the enemy away. The beam has to drop it
  // then, since the same object is used again later.
  killed.gameObject().SetActive(false);
  Step(2);
  EXPECT_EQ(unit.enemiesInRange.size(), 1u);
  killed.transform().SetPosition({0, -6, 0});
  killed.gameObject().SetActive(true);
  Step(2);
  EXPECT_FLOAT_EQ(DamageTaken(killed), 1.0f);

  // Its lifetime ends: the beam is gone, and with it the factor.
  StepSeconds(StormbringerBase::kDuration);
  EXPECT_TRUE(caster.summons.empty());
  EXPECT_FLOAT_EQ(DamageTaken(e), 1.0f);
}

TEST_F(Spells_Stormbringer, ARevivedStormbringerHasHalfItsLifeLeft) {
  SummonTalent::inst->OnPick("second wind");
  engine::Random::InitState(2);
  StormbringerBase& caster = Caster(1);
  caster.cooldown = 1000.0f;
  bool seen = false;
  // Revival is a matter of chance, so up to 40 units are tried under a fixed seed. For each, a
  // zero timer makes the caster spawn at once, and the unit's own timer is then set just short of
  // its end.
  for (int i = 0; i < 40 && !seen; ++i) {
    caster.timer = 0.0f;
    Step(1);
    auto& unit = *static_cast<Stormbringer*>(caster.summons.back().get());
    unit.timer = unit.duration - 0.001f;
    Step(1);
    // The unit may be gone by now, so only its address is compared. If it is no longer the last of
    // the list it was not revived, and the next one is tried.
    if (caster.summons.empty() || caster.summons.back().get() != &unit) continue;
    seen = true;
    // The unit's timer counts up to its duration, so standing at half of it means half the life is
    // left; the bar shows the same half.
    EXPECT_NEAR(unit.timer, unit.duration * 0.5f, 0.05f);
    EXPECT_NEAR(unit.durationBar->size().x, 0.5f * UnitBar::kWidth, 0.05f);
  }
  EXPECT_TRUE(seen);
}

}  // namespace
