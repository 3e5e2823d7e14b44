#include <string>

#include "engine/random/Random.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/skills/standins/FrostTalent.h"
#include "SpellFixture.h"

namespace {

class Skills_Crits : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    NeutralManager::inst->baseCritChance = NeutralManager::kBaseCritChance;
    target = &Enemy({3, 0, 0});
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
      SpellHitData hit(1, target->gameObject(), &skill, false, false);
      const float expected = hit.critType == CritType::SuperCrit ? 10.0f : hit.critType == CritType::NormalCrit ? 2.0f : 1.0f;
      if (hit.damage != expected) c.factorsRight = false;
      if (hit.critType == CritType::NormalCrit) ++c.normal;
      if (hit.critType == CritType::SuperCrit) ++c.super;
    }
    return c;
  }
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
  const Case cases[] = {
      {"base", false, 0.0f, 0.10, 0.0},
      {"a hook adds", false, 0.2f, 0.30, 0.0},
      {"super criticals", true, 0.0f, 0.09, 0.01},
  };
  for (const Case& c : cases) {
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
  EXPECT_NEAR(NeutralManager::CritChance(), 0.15f, 1e-6f);
  SpellHitData probe(1, target->gameObject(), &skill, false, false);
  EXPECT_NEAR(NeutralManager::GetCritChance(&probe), 0.25f, 1e-6f);
  EXPECT_NEAR(NeutralManager::CritDamageMod(), 2.5f, 1e-6f);

  NeutralManager::inst->baseCritChance = 2.0f;
  NeutralManager::OnCrit.push_back([](SpellHitData& h) { h.AddDamage(1); });
  SpellHitData hit(4, target->gameObject(), &skill, false, false);
  EXPECT_FLOAT_EQ(hit.damage, (4 + 1) * 2.5f);
}

TEST_F(Skills_Crits, OverkillGrowsAsHealthFalls) {
  NeutralManager::inst->OnPick("Overkill");
  target->health = target->GetMaxHealth();
  SpellHitData full(1, target->gameObject(), &skill, false, false);
  EXPECT_NEAR(NeutralManager::GetCritChance(&full), 0.1f, 1e-5f);
  target->health = target->GetMaxHealth() * 0.1f;
  EXPECT_NEAR(NeutralManager::GetCritChance(&full), 0.1f + 0.18f, 1e-5f);
  EXPECT_NEAR(NeutralManager::CritChance(), 0.1f, 1e-5f) << "nothing without a hit";
}

TEST_F(Skills_Crits, BlocksOnlyWithHeavyArmour) {
  NeutralManager::inst->baseCritChance = 2.0f;
  EXPECT_EQ(NeutralManager::CriticalBlock(), 1.0f);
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
    for (auto* mod : {&m.damage, &m.damageReduction, &m.size, &m.speed, &m.attackSpeed, &m.range, &m.moveSpeed,
                      &m.xpRange, &m.xpRate}) {
      (*mod)->SetAmount(1.0f);
    }
    for (const std::string& p : c.picks) m.OnPick(p);
    for (auto [kind, total] : c.totals) EXPECT_NEAR(mods->GetMod(kind), total, 1e-5f) << c.picks[0];
  }
  NeutralManager::inst->OnPick("Dice Roll");
  EXPECT_NEAR(NeutralManager::CritChance(), -1.0f + 0.1f, 1e-5f);
  EXPECT_NEAR(NeutralManager::CritDamageMod(), 2.25f, 1e-5f);
}

TEST_F(Skills_NeutralPicks, OnHitPicksActOnlyOnNeutralHitsThatDidNotKill) {
  engine::Random::InitState(3);
  NeutralManager::inst->OnPick("ignition");
  NeutralManager::inst->OnPick("a very cool hat");
  const SkillData neutral = SkillData::Make({SpellType::Neutral});
  const SkillData other = SkillData::Make({SpellType::Fire});
  EnemyStats& e = Enemy({3, 0, 0}, 1e9f);
  auto& spell = MakeSpell(&neutral);
  constexpr int kHits = 4000;
  // No freeze: every chill stack stays countable.
  FrostTalent::minusChillStacks = -kHits;
  for (int i = 0; i < kHits; ++i) {
    SpellHitData hit(0.01f, e.gameObject(), i % 2 ? &neutral : &other, false, false);
    spell.DealDamage(&hit);
  }
  EnemyStatusManager& status = *e.components->status;
  EXPECT_NEAR(status.fireS->fireStacks / (kHits / 2.0), 0.5, 0.05);
  EXPECT_NEAR(status.GetChillStacks() / (kHits / 2.0), 0.5, 0.05);
  EXPECT_EQ(status.stunS->stunAmount, 0);
  FrostTalent::minusChillStacks = 0;
}

}  // namespace
