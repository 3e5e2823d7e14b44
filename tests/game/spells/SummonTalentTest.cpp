/*
 * Checks the talents and set bonuses shared by summoned units, mainly through
 * SummonTalent::OnSpawn, the hook that hands out a new unit's factors, lives, particle and
 * ionisation ring. Units are made straight from their templates and passed through that hook, so
 * no caster is needed. Picks and the hero talent calls then change what the hook gives, what
 * living units have and what the player's damage, health and crit chance read. Tests that depend
 * on chance fix the seed and allow a margin round the expected share.
 */
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/skills/NeutralManager.h"
#include "game/spells/summon/BobArcherBase.h"
#include "game/skills/TalentFacade.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/summon/Coalesce.h"
#include "game/spells/summon/Ionazation.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_SummonTalent : public summon_testing::SummonTest {
 protected:
  // Receives what the spawn hook writes. It starts at 0, so a 1 read back shows that the hook
  // really set the value.
  struct Spawned {
    float size = 0, move = 0, attack = 0;
    engine::Color tint;
  };
  // A knight (or a storm) from its template, through the spawn hook.
  template <typename Unit = Knight>
  Unit& Unit_(Spawned* out = nullptr, std::string_view prefab = SummonTemplates::kKnight) {
    auto& u = *engine::Instantiate(engine::Prefabs::Get(prefab), {2, 2, 0}).GetComponent<Unit>();
    Spawned s;
    // The four values come back through references; what else the hook does, such as adding a
    // particle or a ring, happens on the unit itself.
    SummonTalent::OnSpawn(u, s.size, s.move, s.attack, s.tint);
    if (out) *out = s;
    return u;
  }
  LivingStorm& Storm() { return Unit_<LivingStorm>(nullptr, SummonTemplates::kLivingStorm); }
  static void Pick(const char* name) { SummonTalent::inst->OnPick(name); }
  float PlayerDamage() const { return mods->GetMod(ModManager::ModType::Damage); }
};

TEST_F(Spells_SummonTalent, ChargedUpUnitsAreAboutOneInFourLargerFasterAndSlowerToStrike) {
  ASSERT_TRUE(SummonTalent::inst);
  Spawned s;
  Knight& plain = Unit_(&s);
  EXPECT_EQ(s.size, 1.0f);
  EXPECT_EQ(s.move, 1.0f);
  EXPECT_EQ(s.attack, 1.0f);
  EXPECT_EQ(s.tint, engine::Color::white());
  EXPECT_FALSE(plain.superCharged) << "no particle without Matilda's talent";

  HeroTalentCalls::SummonTalent.SetMatilda(true, false, false);
  engine::Random::InitState(41);
  constexpr int kUnits = 600;
  int charged = 0;
  for (int i = 0; i < kUnits; ++i) {
    Knight& k = Unit_(&s);
    // The size alone tells a charged unit from a plain one; the other values and the particle must
    // then agree with it.
    if (s.size != 1.0f) {
      ++charged;
      EXPECT_FLOAT_EQ(s.size, 1.3f);
      EXPECT_FLOAT_EQ(s.move, 1.5f);
      EXPECT_FLOAT_EQ(s.attack, 0.5f);
      EXPECT_EQ(s.tint, engine::Color(1.0f, 0.7f, 0.85f, 1.0f));
      ASSERT_TRUE(k.superCharged);
      EXPECT_EQ(k.superCharged->transform().parent(), &k.transform());
      EXPECT_NEAR(k.superCharged->transform().position().y, k.transform().position().y - 0.1f, 1e-4f);
    } else {
      EXPECT_FALSE(k.superCharged);
    }
    // Destroyed at once, so that 600 units do not pile up in the scene.
    engine::DestroyImmediate(&k.gameObject());
  }
  // A quarter of 600 is 150; the margin lets 120 to 180 pass.
  EXPECT_NEAR(charged / double(kUnits), 0.25, 0.05);
}

TEST_F(Spells_SummonTalent, ADisabledUnitLetsGoOfItsParticle) {
  HeroTalentCalls::SummonTalent.SetMatilda(true, false, false);
  engine::Random::InitState(3);
  // Only about one unit in four is charged, so units are made until one has the particle. The Ref
  // does not keep it alive, it only tells when it has gone.
  for (int i = 0; i < 50; ++i) {
    Knight& k = Unit_();
    if (!k.superCharged) continue;
    engine::Ref<engine::GameObject> particle = k.superCharged;
    k.gameObject().SetActive(false);
    Step(1);
    EXPECT_FALSE(particle);
    return;
  }
  FAIL() << "no unit came out charged up";
}

TEST_F(Spells_SummonTalent, BloodlustQuickensAUnitFromOneToTwiceOverTwentyAttacks) {
  Knight& k = Unit_();
  k.OnAtttack();
  EXPECT_FLOAT_EQ(k.bloodLustAttackSpeedMod, 1.0f) << "not picked";
  Pick("Bloodlust");
  std::vector<float> seen;
  for (int i = 0; i < 25; ++i) {
    k.OnAtttack();
    seen.push_back(k.bloodLustAttackSpeedMod);
  }
  // Each attack adds 0.05: 1.05 after the first, 1.5 after the tenth, 2.0 after the twentieth, and
  // no more after that. The attack made before the pick does not count, or this would already be
  // 1.10.
  EXPECT_FLOAT_EQ(seen[0], 1.05f);
  EXPECT_FLOAT_EQ(seen[9], 1.5f);
  EXPECT_NEAR(seen[19], 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(seen[24], 2.0f);
}

TEST_F(Spells_SummonTalent, SecondWindReachesTheLivingUnitsAndEveryNewOne) {
  std::vector<Knight*> living;
  for (int i = 0; i < 5; ++i) living.push_back(&Unit_());
  for (Knight* k : living) EXPECT_EQ(k->lives, 1);
  Pick("second wind");
  // The pick has to go through the units already in the field, because their spawn hook ran before
  // it.
  for (Knight* k : living) EXPECT_EQ(k->lives, 2);
  EXPECT_EQ(Unit_().lives, 2) << "a later unit starts with two";

  // Its first fall comes back with half its health half of the time; its second is final.
  engine::Random::InitState(5);
  int revived = 0;
  constexpr int kFalls = 400;
  for (int i = 0; i < kFalls; ++i) {
    Knight& k = Unit_();
    k.Init(80, 1, 1, 1, 1, 1, nullptr, false, engine::Color::white());
    // TakeDamage returns true for a final fall. False means the unit has come back, here with 40
    // of its 80 health, which the second blow of 100 ends for good.
    if (!k.TakeDamage(100.0f)) {
      ++revived;
      EXPECT_FLOAT_EQ(k.health, 40.0f);
      EXPECT_TRUE(k.TakeDamage(100.0f)) << "no third life";
    }
  }
  // Half of 400 is 200; the margin lets 168 to 232 pass.
  EXPECT_NEAR(revived / double(kFalls), 0.5, 0.08);
}

TEST_F(Spells_SummonTalent, GrandArmyCountsFivePerUnitAndOnePerStormWhileTheyLive) {
  std::vector<Knight*> knights;
  for (int i = 0; i < 4; ++i) knights.push_back(&Unit_());
  Storm();
  Storm();
  EXPECT_FLOAT_EQ(PlayerDamage(), 1.0f) << "not picked: the hero's damage is untouched";
  Pick("Grand Army");
  // Four knights at five points and two storms at one make 22 points, hence 1.22. Units spawned
  // before the pick count too.
  EXPECT_FLOAT_EQ(PlayerDamage(), 1.22f);
  EXPECT_FLOAT_EQ(SummonTalent::grandArmy->amount(), 1.22f);

  // A final fall takes its five points away, and the overload blast takes half the unit's
  // own damage to an enemy beside it.
  SB_Overload().OnPick();
  knights[0]->Init(50, 7, 1, 1, 1, 1, nullptr, false, engine::Color::white());
  EnemyStats& beside = StillEnemy(knights[0]->transform().position() + engine::Vector3{0.5f, 0.0f, 0.0f});
  const float before = beside.health;
  // Second wind is not picked, so the first fall is the final one: 22 - 5 = 17 points remain.
  knights[0]->TakeDamage(100.0f);
  EXPECT_FLOAT_EQ(PlayerDamage(), 1.17f);
  EXPECT_EQ(SummonTalent::allSummons.size(), 5u);
  // Half of 7 is 3.5, times 1.22 makes 4.27. The blast still has the factor from before the fall;
  // with 1.17 it would be about 4.10.
  EXPECT_NEAR(before - beside.health, 3.5f * 1.22f, 1e-3f) << "half of the unit's own damage, by the hero's damage factor";
}

TEST_F(Spells_SummonTalent, InspireAndRecruitmentRaiseTheUnitsButTheHeroOnlyOnce) {
  // Without this step the damage asked of TalentFacade below would lack the summon talent.
  Step(1);  // the talent facade has collected its talents
  const float heroBefore = health->GetMaxHealthMod(false);
  Pick("inspire");
  Pick("inspire");
  EXPECT_FLOAT_EQ(SummonTalent::GetHealthAndDuration(), 2.0f);
  // Inspire was picked twice, but the hero gets his quarter once: a second one would make at least
  // 1.5 times.
  EXPECT_FLOAT_EQ(health->GetMaxHealthMod(false), heroBefore * 1.25f);
  Pick("recruitment");
  EXPECT_FLOAT_EQ(SummonTalent::GetSpawnRate(), 1.25f);
  const SkillData summon = SkillData::Make({SpellType::Physical, SpellType::Summon});
  EXPECT_FLOAT_EQ(TalentFacade::GetDamage(&summon), 1.25f) << "summon-typed damage";
  // A name the talent does not know must leave its values as they are.
  Pick("a talent of another family");
  EXPECT_FLOAT_EQ(SummonTalent::GetSpawnRate(), 1.25f);
}

TEST_F(Spells_SummonTalent, SoundTheHornAddsATenthOfCritChancePerLivingArcher) {
  const float before = NeutralManager::CritChance();
  HeroTalentCalls::SummonTalent.SetBob(false);
  // The count is set by hand in place of real archers. The crit chance is worked out from it at
  // each call: 3 x 0.1 = 0.3, and nothing once it is back at 0.
  BobArcherBase::NumberOfArchers = 3;
  EXPECT_FLOAT_EQ(NeutralManager::CritChance(), before);
  HeroTalentCalls::SummonTalent.SetBob(true);
  EXPECT_NEAR(NeutralManager::CritChance() - before, 0.3f, 1e-5f);
  BobArcherBase::NumberOfArchers = 0;
  EXPECT_NEAR(NeutralManager::CritChance(), before, 1e-6f);
}

TEST_F(Spells_SummonTalent, EachFrameTheGeneralStepRunsAndLinksComeInBatchesEveryThreeSeconds) {
  // With the general bonus, the first rider comes in the first frame, with ten times the
  // talent's damage.
  std::vector<float> riders;
  // Takes the place of the real rider spawn and only notes the damage. Both picks below come
  // before the first step, because the first rider is spawned in it: 10 x 1.25 from recruitment =
  // 12.5.
  SetBonusSummon::spawnRider = [&](float damage, float, int, engine::Vector3) { riders.push_back(damage); };
  SB_General().OnPick();
  Pick("recruitment");
  Step(3);
  ASSERT_GE(riders.size(), 1u);
  EXPECT_FLOAT_EQ(riders.front(), 12.5f);

  for (int i = 0; i < 40; ++i) Unit_();
  // Counts the active links among the root objects of the player's scene; one that has run out no
  // longer counts.
  auto links = [this] {
    size_t n = 0;
    for (engine::GameObject* go : player->scene()->GetRootGameObjects()) n += go->activeInHierarchy() && go->GetComponent<Coalesce>();
    return n;
  };
  Step(1);
  EXPECT_EQ(links(), 0u) << "no links without Matilda's talent";
  engine::Random::InitState(8);
  HeroTalentCalls::SummonTalent.SetMatilda(false, false, true);
  Step(1);
  const size_t batch = links();
  // Of 40 units about 20 should get a link; the bounds let 9 to 31 pass.
  EXPECT_GT(batch, 8u) << "about half of the units";
  EXPECT_LT(batch, 32u);
  StepSeconds(1.0);
  EXPECT_EQ(links(), 0u) << "each lasts half a second";
  // Now 2.6 s after the batch, still too early for the next; the half second that follows passes
  // the three second mark.
  StepSeconds(1.6);
  EXPECT_EQ(links(), 0u);
  StepSeconds(0.5);
  EXPECT_GT(links(), 0u) << "the next batch three seconds after the first";
}

TEST_F(Spells_SummonTalent, WithIonisationEveryUnitGetsOneRingToppedUpAtEachSpawn) {
  Knight& without = Unit_();
  EXPECT_FALSE(without.ionazation);
  HeroTalentCalls::SummonTalent.SetMatilda(false, true, false);
  Knight& k = Unit_();
  auto* ring = dynamic_cast<Ionazation*>(k.ionazation.get());
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->transform().parent(), &k.transform());
  EXPECT_EQ(ring->bolts.size(), static_cast<size_t>(k.ionazationAmount));
  EXPECT_FLOAT_EQ(ring->radius, k.ionazationRadius);
  // Takes one bolt away, so that the second pass through the hook has something to fill up.
  ring->Destroy(*ring->bolts.front());
  float s, m, a;
  engine::Color c;
  SummonTalent::OnSpawn(k, s, m, a, c);
  // A second ring on the same unit would double its bolts; the hook has to find the old one and
  // refill it to ionazationAmount.
  EXPECT_EQ(k.ionazation.get(), ring) << "the same ring";
  EXPECT_EQ(ring->bolts.size(), static_cast<size_t>(k.ionazationAmount)) << "topped up again";
}

}  // namespace
