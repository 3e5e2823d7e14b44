/*
 * Tests critical hits and the neutral picks, both held by NeutralManager. Building a hit record
 * rolls its critical type and applies the factor, so the crit tests create records and read damage
 * and type without casting a spell. Chance and damage are a base plus whatever the registered
 * hooks return, and some picks act through these values while others raise the player's modifiers
 * or add on-hit handlers. The last fixture fires real arrows to check the on-hit picks. Rates are
 * measured over many rolls from a fixed seed, and the hooks, handlers and modifiers are shared, so
 * tests clear them between rows.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "engine/physics/Collider2D.h"
#include "game/skills/talents/FrostTalent.h"
#include "game/spells/ArrowFixture.h"
#include "SpellFixture.h"

namespace {

class Skills_Crits : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    NeutralManager::inst->baseCritChance = NeutralManager::kBaseCritChance;
    target = &Enemy({3, 0, 0});
    // A fixed seed makes the counted rates the same on every run.
    engine::Random::InitState(7);
  }
  struct Counts {
    int normal = 0, super = 0;
    bool factorsRight = true;
  };
  // Builds `n` records of damage 1 and counts their critical types.
  Counts Roll(int n) {
    Counts c;
    for (int i = 0; i < n; ++i) {
      // With damage 1 the final damage equals the factor itself: 1 for no critical, 2 for a normal
      // one and 10 for a super one.
      SpellHitData hit(1, target->gameObject(), &skill, false, false);
      const float expected = hit.critType == CritType::SuperCrit ? 10.0f : hit.critType == CritType::NormalCrit ? 2.0f : 1.0f;
      if (hit.damage != expected) c.factorsRight = false;
      if (hit.critType == CritType::NormalCrit) ++c.normal;
      if (hit.critType == CritType::SuperCrit) ++c.super;
    }
    return c;
  }
  // At a rate of 0.1 the standard error over 20000 rolls is about 0.002, so the tolerance of 0.012
  // is wide enough for chance but not for a wrong rate.
  static constexpr int kHits = 20000;
  SkillData skill = SkillData::Make({SpellType::Physical, SpellType::Missile});
  EnemyStats* target = nullptr;
};

TEST_F(Skills_Crits, RatesAndFactorsOfNormalAndSuperCriticalHits) {
  struct Case {
    const char* what;
    bool chad;
    float extraChance;  // through a hook
    double normalRate, superRate;
  };
  // Super criticals take a tenth of the critical hits and do not add to them: 0.10 splits into
  // 0.09 normal and 0.01 super.
  const Case cases[] = {
      {"base", false, 0.0f, 0.10, 0.0},
      {"a hook adds", false, 0.2f, 0.30, 0.0},
      {"super criticals", true, 0.0f, 0.09, 0.01},
  };
  for (const Case& c : cases) {
    // The hooks are static, so the one from the row before would still add its chance.
    NeutralManager::OnGetCritChance.clear();
    NeutralManager::inst->chad = c.chad;
    if (c.extraChance > 0) NeutralManager::OnGetCritChance.push_back([&c](const SpellHitData*) { return c.extraChance; });
    const Counts n = Roll(kHits);
    EXPECT_TRUE(n.factorsRight) << c.what;
    EXPECT_NEAR(n.normal / double(kHits), c.normalRate, 0.012) << c.what;
    EXPECT_NEAR(n.super / double(kHits), c.superRate, 0.004) << c.what;
  }
}

TEST_F(Skills_Crits, HooksAddUpAndActionsRunBeforeTheFactor) {
  NeutralManager::OnGetCritChance.push_back([](const SpellHitData*) { return 0.05f; });  // research
  NeutralManager::OnGetCritChance.push_back([](const SpellHitData* h) { return h ? 0.1f : 0.0f; });  // a set bonus
  NeutralManager::OnGetCritDamage.push_back([](const SpellHitData*) { return 0.5f; });
  // Asked without a hit, the hooks receive null. The second one then gives nothing, which leaves
  // 0.1 + 0.05 = 0.15; with a hit it adds 0.1 more.
  EXPECT_NEAR(NeutralManager::CritChance(), 0.15f, 1e-6f);
  SpellHitData probe(1, target->gameObject(), &skill, false, false);
  EXPECT_NEAR(NeutralManager::GetCritChance(&probe), 0.25f, 1e-6f);
  EXPECT_NEAR(NeutralManager::CritDamageMod(), 2.5f, 1e-6f);

  // A chance above 1 makes every hit critical, so the damage below does not depend on the roll.
  NeutralManager::inst->baseCritChance = 2.0f;
  NeutralManager::OnCrit.push_back([](SpellHitData& h) { h.AddDamage(1); });
  SpellHitData hit(4, target->gameObject(), &skill, false, false);
  // The action's extra damage is multiplied too: (4 + 1) * 2.5 = 12.5. Run after the factor it
  // would give 4 * 2.5 + 1 = 11.
  EXPECT_FLOAT_EQ(hit.damage, (4 + 1) * 2.5f);
}

TEST_F(Skills_Crits, OverkillGrowsAsHealthFalls) {
  NeutralManager::inst->OnPick("Overkill");
  target->health = target->GetMaxHealth();
  SpellHitData full(1, target->gameObject(), &skill, false, false);
  EXPECT_NEAR(NeutralManager::GetCritChance(&full), 0.1f, 1e-5f);
  target->health = target->GetMaxHealth() * 0.1f;
  // The bonus fits 0.2 times the missing share of health: 0.2 * (1 - 0.1) = 0.18. The same record
  // gives a new chance, so health is read at the call and not when the record was made.
  EXPECT_NEAR(NeutralManager::GetCritChance(&full), 0.1f + 0.18f, 1e-5f);
  EXPECT_NEAR(NeutralManager::CritChance(), 0.1f, 1e-5f) << "nothing without a hit";
}

TEST_F(Skills_Crits, BlocksOnlyWithHeavyArmour) {
  // Criticals are certain here, so the first result of 1 comes from the lack of armour and not
  // from a failed roll.
  NeutralManager::inst->baseCritChance = 2.0f;
  EXPECT_EQ(NeutralManager::CriticalBlock(), 1.0f);
  // Only the second flag is set; with it a critical block lets half the damage through.
  NeutralManager::BobSetup(false, true, false, false, false);
  EXPECT_EQ(NeutralManager::CriticalBlock(), 0.5f);
}

class Skills_NeutralPicks : public spell_testing::SpellTest {};

TEST_F(Skills_NeutralPicks, PicksRaiseTheirModifiersInAnyCaseAndStack) {
  Step(1);  // the modifiers join the player's once the scene started
  using K = ModManager::ModType;
  struct Case {
    std::vector<std::string> picks;
    std::vector<std::pair<K, float>> totals;
  };
  // Each row lists picks and the totals they must reach from 1.0. Repeating a pick adds its bonus
  // again and does not compound it: two magnifying glasses give 1.2, not 1.21. Letter case is
  // ignored, and an unknown name changes nothing.
  const Case cases[] = {
      {{"Fast Learner"}, {{K::XpRange, 1.25f}, {K::XpRate, 1.25f}}},
      {{"sniper"}, {{K::Damage, 1.25f}, {K::AttackSpeed, 0.75f}}},
      {{"magnifying glass", "Magnifying Glass"}, {{K::Size, 1.2f}}},
      {{"ogre-minded", "fingerless gloves"}, {{K::AttackSpeed, 0.95f}, {K::Size, 1.25f}}},
      {{"steam powered engine", "improved form", "armour", "toeless boots", "relenting force"},
       {{K::TravelSpeed, 1.25f}, {K::Range, 1.2f}, {K::Armour, 1.2f}, {K::MoveSpeed, 1.3f}, {K::Damage, 1.2f}}},
      {{"no such pick"}, {{K::Damage, 1.0f}, {K::Size, 1.0f}}},
  };
  for (const Case& c : cases) {
    NeutralManager& m = *NeutralManager::inst;
    // Picks stack on what is already there, so each row first sets these modifiers back to 1.
    for (auto* mod : {&m.damage, &m.damageReduction, &m.size, &m.speed, &m.attackSpeed, &m.range, &m.moveSpeed,
                      &m.xpRange, &m.xpRate}) {
      (*mod)->SetAmount(1.0f);
    }
    for (const std::string& p : c.picks) m.OnPick(p);
    for (auto [kind, total] : c.totals) EXPECT_NEAR(mods->GetMod(kind), total, 1e-5f) << c.picks[0];
  }
  NeutralManager::inst->OnPick("Dice Roll");
  // The pick takes a whole 1 off the chance, and the sum is not held at zero: 0.1 - 1 = -0.9.
  // Hooks must add more than that before a hit can be critical again.
  EXPECT_NEAR(NeutralManager::CritChance(), -1.0f + 0.1f, 1e-5f);
  EXPECT_NEAR(NeutralManager::CritDamageMod(), 2.25f, 1e-5f);
}

// The on-hit picks with the real Arrow, whose skill carries no Neutral type.
class Skills_NeutralOnHitPicks : public spell_testing::ArrowTest {
 protected:
  void SetUp() override {
    ArrowTest::SetUp();
    // One projectile per cast lets a single shot stand for a single roll.
    caster->projectiles = 1;
    caster->piercing = 1;
    caster->timer = 1e9f;  // the test fires every arrow itself
  }
  // One arrow aimed at and touching `target`; true when it hit.
  bool Shoot(EnemyStats& target) {
    const float before = target.health;
    // Arrows from earlier shots may still be live, so only those that appear after the cast are
    // made to touch the target.
    const std::vector<Arrow*> flying = Live();
    if (!caster->SpawnArrow()) return false;
    for (Arrow* arrow : Live()) {
      if (std::find(flying.begin(), flying.end(), arrow) == flying.end()) {
        // The contact is reported by hand, so a hit does not depend on flight time or aim.
        arrow->OnTriggerEnter2D(target.GetComponent<engine::Collider2D>());
      }
    }
    // A killed enemy is deactivated, and that counts as a hit as well.
    return target.health < before || !target.gameObject().activeSelf();
  }
};

TEST_F(Skills_NeutralOnHitPicks, EachPickRollsItsChanceOnEveryArrowHitThatDidNotKill) {
  using Shows = bool (*)(EnemyStatusManager&);
  const Shows burning = [](EnemyStatusManager& s) { return s.IsBurning(); };
  const Shows chilled = [](EnemyStatusManager& s) { return s.GetChillStacks() > 0; };
  const Shows stunned = [](EnemyStatusManager& s) { return s.IsStunned(); };
  struct Case {
    const char* pick;
    double burn, chill, stun;  // the share of hits that shows each effect
  };
  // The zeros matter too: a pick must not cause the effects of the other two.
  const Case cases[] = {
      {"Ignition", 0.5, 0, 0},
      {"A Very Cool Hat", 0, 0.5, 0},
      {"Blunt Weapons", 0, 0, 0.05},
  };
  // The standard error for a rate of 0.5 over 2000 hits is about 0.011, so 0.03 leaves almost
  // three of them; stun is rarer and gets the tighter 0.015.
  constexpr int kHits = 2000;
  engine::Random::InitState(3);
  for (const Case& c : cases) {
    SpellEventHandler::Initialize();  // only this pick's handler
    NeutralManager::inst->OnPick(c.pick);
    // The health is large enough for the enemy to outlive all the arrows, since a killing hit
    // rolls nothing.
    EnemyStats& e = Enemy({0, 5, 0}, 1e6f);
    Step(2);  // a physics step for the registry to see it
    EnemyStatusManager& status = *e.components->status;
    int burns = 0, chills = 0, stuns = 0;
    for (int i = 0; i < kHits; ++i) {
      ASSERT_TRUE(Shoot(e)) << c.pick;
      burns += burning(status), chills += chilled(status), stuns += stunned(status);
      // Otherwise a burn or chill left by one hit would be counted again on the next.
      status.Reset();  // each hit starts from a fresh enemy's statuses
    }
    EXPECT_NEAR(double(burns) / kHits, c.burn, 0.03) << c.pick;
    EXPECT_NEAR(double(chills) / kHits, c.chill, 0.03) << c.pick;
    EXPECT_NEAR(double(stuns) / kHits, c.stun, 0.015) << c.pick;
    // The next enemy is placed on the same spot, so this one is taken out of play.
    e.gameObject().SetActive(false);
  }

  // An arrow that kills rolls none of them.
  SpellEventHandler::Initialize();
  // All three picks are active together, so one kill tests every handler at once.
  for (const Case& c : cases) NeutralManager::inst->OnPick(c.pick);
  int applied = 0;
  FireStatus::OnApply += [&](FireStatus&, bool) { ++applied; };
  StunnedStatus::OnStunAction += [&](StunnedStatus&, float) { ++applied; };
  // Ignition alone would show on about half of these hits if kills rolled it, so fifty kills
  // without an effect can't be luck.
  for (int i = 0; i < 50; ++i) {
    EnemyStats& weak = Enemy({0, 5, 0}, 0.001f);
    Step(2);  // a physics step for the registry to see it
    ASSERT_TRUE(Shoot(weak));
    EXPECT_FALSE(weak.gameObject().activeSelf());
    EXPECT_EQ(weak.components->status->GetChillStacks(), 0);
  }
  EXPECT_EQ(applied, 0);
}

}  // namespace
