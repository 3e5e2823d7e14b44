/*
 * Picks each radial talent through its card and checks what it does to a spell's size, to a hit's
 * damage or to the enemy that was hit. Hits run through a test spell with radial skill data, and a
 * missile skill that shares no type with it serves as the control in several tests. Talents act on
 * hits through handlers, so a pick has to come before the hits it should change. Aftershocks are
 * first counted over many seeded hits, then one is placed by hand to follow its delay and its
 * choice of targets.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "game/run/mods/Mod.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStatsWithHealthBar.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/TalentSkill.h"
#include "game/spells/radial/Aftershock.h"
#include "game/spells/radial/LightningBoltBase.h"
#include "game/spells/radial/RadialTalent.h"
#include "game/spells/radial/RadialTemplates.h"
#include "RadialFixture.h"

namespace {

class Spells_RadialTalent : public radial_testing::RadialTest {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    talent = RadialTalent::inst.get();
    ASSERT_TRUE(talent) << "on the player's talent object";
    // The spell is given the address of the fixture's own radial data, which therefore has to live
    // as long as the spell does.
    spell = &MakeSpell(&radial);
  }
  // Through the talent card's own pick, with the name the card carries.
  static void Pick(const std::string& card) {
    const auto* skill = engine::Resources::Load<TalentSkill>("Skills/Talents/Radial/" + card);
    // A missing card ends this helper but not the test that called it, which goes on without the
    // talent.
    ASSERT_TRUE(skill) << card;
    skill->PickSkill(false);
  }
  float HitFor(EnemyStats& e, float damage) {
    const float before = e.health;
    SpellHitData hit(damage, e.gameObject(), &radial, false, false);
    spell->DealDamage(&hit);
    // Dividing by the damage-taken factor gives the hit's damage before the enemy's own modifiers.
    // The factor is read after the hit, so the result is exact when the hit itself doesn't change
    // it.
    return (before - e.health) / e.GetDamageTaken();
  }

  const SkillData radial = SkillData::Make({SpellType::Fire, SpellType::Radial});
  const SkillData missile = SkillData::Make({SpellType::Physical, SpellType::Missile});
  RadialTalent* talent = nullptr;
  spell_testing::TestSpell* spell = nullptr;
};

// A caster of any types, for its size.
class AnyCaster final : public SpellBase {
 public:
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
};

TEST_F(Spells_RadialTalent, AreaOfEffectGrowsRadialSpellsByAFurtherFifteenPercentOverEverySpellsTen) {
  auto* bolt = Start<LightningBoltBase>("Lightning Bolt");
  auto& other = player->AddComponent<AnyCaster>();
  other.skillData = &missile;
  EXPECT_FLOAT_EQ(bolt->GetSize(), 1.0f);
  EXPECT_FLOAT_EQ(talent->GetSize(), 1.0f) << "without the talent";
  Pick("Area Of Effect");
  // The two bonuses multiply, to 1.265, and do not add up to 1.25. The missile caster below gets
  // the general 1.1 alone.
  EXPECT_FLOAT_EQ(bolt->GetSize(), 1.15f * 1.1f);
  EXPECT_FLOAT_EQ(other.GetSize(), 1.1f);
}

TEST_F(Spells_RadialTalent, ImpactMarksOnlyEnemiesThatLiveOnAndOnlyOnce) {
  Pick("Impact");
  EnemyStats& tough = Enemy({3, 0, 0});
  EnemyStats& frail = Enemy({-3, 0, 0}, 5.0f);
  // 10 damage against 5 health: the hit kills, so there is nobody left to mark.
  HitFor(frail, 10.0f);
  EXPECT_TRUE(frail.modManager->Mods(ModManager::ModType::DamageTaken).empty()) << "killed by the hit";
  // Five hits must leave a single entry and a factor of 1.5. A mark per hit would show in the
  // number of entries.
  for (int i = 0; i < 5; ++i) HitFor(tough, 1.0f);
  EXPECT_EQ(tough.modManager->Mods(ModManager::ModType::DamageTaken).size(), 1u);
  EXPECT_FLOAT_EQ(tough.modManager->GetMod(ModManager::ModType::DamageTaken), 1.5f);
  // Its one registration: the shared modifier names the kind once.
  EXPECT_EQ(talent->impactMod->types(), std::vector<ModManager::ModType>{ModManager::ModType::DamageTaken});
  // Other families' hits do not mark.
  EnemyStats& untouched = Enemy({0, 3, 0});
  SpellHitData hit(1.0f, untouched.gameObject(), &missile, false, false);
  MakeSpell(&missile).DealDamage(&hit);
  EXPECT_TRUE(untouched.modManager->Mods(ModManager::ModType::DamageTaken).empty());
}

TEST_F(Spells_RadialTalent, ShellShockedDoublesRadialHitsOnBossesAndEnemiesWithTheirOwnBarOnly) {
  Pick("Shell Shocked");
  struct Case {
    const char* what;
    std::function<EnemyStats&(engine::GameObject&)> make;
    float factor;
  };
  // The return types are spelled out because a lambda would otherwise deduce a plain EnemyStats
  // and return a copy, not the component on the object.
  const Case cases[] = {
      {"plain", [](engine::GameObject& go) -> EnemyStats& { return go.AddComponent<EnemyStats>(); }, 1.0f},
      {"health bar", [](engine::GameObject& go) -> EnemyStats& { return go.AddComponent<EnemyStatsWithHealthBar>(); }, 2.0f},
      {"boss", [](engine::GameObject& go) -> EnemyStats& { return go.AddComponent<BossStats>(); }, 2.0f},
  };
  for (const Case& c : cases) {
    engine::GameObject& go = engine::GameObject::Create(c.what);
    c.make(go);
    for (const SkillData* data : {&radial, &missile}) {
      SpellHitData hit(10.0f, go, data, false, false);
      // Runs the hit handlers without dealing damage, so their effect is read from the hit itself.
      // Each skill gets a new hit, which keeps one doubling from carrying over to the next.
      SpellEventHandler::OnHit(hit);
      EXPECT_FLOAT_EQ(hit.Damage(), data == &radial ? 10.0f * c.factor : 10.0f) << c.what;
    }
  }
}

TEST_F(Spells_RadialTalent, CollateralDamageAddsFivePercentPerPick) {
  EnemyStats& e = Enemy({3, 0, 0});
  Pick("Collateral Damage");
  EXPECT_NEAR(HitFor(e, 100.0f), 105.0f, 1e-3f);
  Pick("Collateral Damage");
  // Two picks give 100 + 5 + 5 = 110. Compounding would give 110.25, which the tolerance rules
  // out.
  EXPECT_NEAR(HitFor(e, 100.0f), 110.0f, 1e-3f) << "each pick adds its handler";
}

TEST_F(Spells_RadialTalent, AftershocksFollowThreeHitsInTenAndStrikeTheirSpotASecondLaterWithoutEvents) {
  Pick("Aftershock");
  // 2000 hits of 10 take 20000 health at the base damage, so this enemy outlives them all.
  EnemyStats& e = Enemy({3, 0, 0}, 1e9f);
  engine::Random::InitState(4);
  constexpr int kHits = 2000;
  for (int i = 0; i < kHits; ++i) HitFor(e, 10.0f);
  // No frame has passed since the first hit, so none of the aftershocks has struck and gone before
  // the count. About 600 are expected, within 60.
  const std::vector<Aftershock*> placed = Live<Aftershock>();
  EXPECT_NEAR(placed.size() / double(kHits), 0.3, 0.03);
  // Removed before their second is up, so that they can't strike during the part below.
  for (Aftershock* a : placed) engine::Destroy(a->gameObject());
  Step(1);

  // One by hand, under an enemy that walks off and beside one that stays.
  int events = 0;
  // Registered after the hits above, so the count starts at 0 and any later hit that raises events
  // for one of these types shows up.
  for (SpellType t : {SpellType::Physical, SpellType::Radial, SpellType::Fire}) {
    SpellEventHandler::AddOnHitData(t, [&](SpellHitData&) { ++events; });
  }
  EnemyStats& leaving = Standing({-10, -10, 0});
  EnemyStats& staying = Standing({-10.5f, -9, 0});
  engine::GameObject& go = engine::Instantiate(engine::Prefabs::Get(RadialTemplates::kAftershock), {-10, -10, 0});
  go.GetComponent<Aftershock>()->Init(7.0f);
  engine::Ref<engine::GameObject> alive(&go);
  StepSeconds(0.5);
  // Moves the enemy 10 units off between the placing and the strike. That it then loses nothing
  // shows that targets are chosen when the aftershock strikes, not when it is placed.
  leaving.transform().SetPosition({-20, -10, 0});
  EXPECT_EQ(Lost(staying), 0.0f);
  // 1.1 s in all, just past the one-second delay, by which time the aftershock must also have
  // removed itself.
  StepSeconds(0.6);
  EXPECT_NEAR(Lost(staying) / staying.GetDamageTaken(), 7.0f, 1e-3f);
  EXPECT_EQ(Lost(leaving), 0.0f);
  EXPECT_EQ(events, 0) << "straight to the enemy's health";
  EXPECT_FALSE(alive);
}

}  // namespace
