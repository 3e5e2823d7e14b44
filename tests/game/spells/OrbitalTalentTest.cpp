/*
 * Runs the orbital talent against a live player and enemies: cards are picked by name, hero
 * talents are switched on through the hook's four flags, and damage is then read back from enemy
 * health. Hits come from a plain test spell that carries orbital skill data, so most cases need no
 * real caster; the hammer cases pick or instantiate one. The talent is a shared instance that
 * SetUp fetches, and its modifiers land in the player's modifier lists. Timed cases step whole
 * frames and check just before and just after a threshold.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/SlowStatus.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"
#include "game/skills/TalentFacade.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/spells/orbital/Hammer.h"
#include "game/spells/orbital/HammerBase.h"
#include "game/spells/orbital/OrbitalTemplates.h"

namespace {

using engine::Vector3;

class Spells_OrbitalTalent : public spell_testing::OrbitalTest<HammerBase> {
 protected:
  // The base SetUp runs first because it builds the player and scene that the talent instance is
  // looked up in. The assertion ends the setup early when there is no talent, before a test could
  // dereference it.
  void SetUp() override {
    OrbitalTest::SetUp();
    talent = OrbitalTalent::inst.get();
    ASSERT_TRUE(talent);
    orbital = &MakeSpell(&orbitalData);
  }
  static EnemyStatusManager& Status(EnemyStats& e) { return *e.components->status; }
  // Counts entries by name instead of reading the combined value, so two picks of one card show up
  // as 2 even though they share a name.
  int MassMods() const {
    const auto& list = mods->Mods(ModManager::ModType::TravelSpeed);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& m) { return m->name == "Mass"; }));
  }
  // One hit of `damage` by an orbital spell.
  bool Hit(EnemyStats& e, float damage) {
    // The hit points at the fixture's own orbital data, which is what marks it as an orbital hit
    // for the talent.
    SpellHitData hit(damage, e.gameObject(), &orbitalData, false, false);
    return orbital->DealDamage(&hit);
  }

  OrbitalTalent* talent = nullptr;
  SkillData orbitalData = SkillData::Make({SpellType::Physical, SpellType::Orbital});
  spell_testing::TestSpell* orbital = nullptr;
};

TEST_F(Spells_OrbitalTalent, MassTwiceAddsTwoModifiersButSetsItsFactorsOnceAndVoltarchDoublesThem) {
  Step(1);  // the talent table is collected once the scene runs
  talent->OnPick("Mass");
  talent->OnPick("Mass");
  // The modifier list and the talent's own factors behave differently on a second pick: the list
  // goes 1.0, 1.2, 1.4, while speedMod stays at 1.3 and the extra durability at 1.
  EXPECT_EQ(MassMods(), 2);
  EXPECT_FLOAT_EQ(mods->GetMod(ModManager::ModType::TravelSpeed), 1.4f) << "each adds 0.2";
  EXPECT_FLOAT_EQ(talent->speedMod, 1.3f);
  EXPECT_EQ(talent->extraDurability, 1);
  EXPECT_FLOAT_EQ(TalentFacade::GetSpeed(&orbitalData), 1.3f);

  SetBonusOrbital::voltarch = true;
  EXPECT_FLOAT_EQ(TalentFacade::GetSpeed(&orbitalData), 2.6f);
  int extra = -1;
  const int factor = OrbitalTalent::GetDurability(extra);
  // The extra charge is added after the factor: 1 + 2 * 2 = 5. Doubling the sum of base and extra
  // would give 6.
  EXPECT_EQ(extra + 2 * factor, 5) << "a base of 2 charges with mass and Voltarch";
}

TEST_F(Spells_OrbitalTalent, SingularityGrowsWhileStillAndAnyMovingInputResetsIt) {
  talent->OnPick("Singularity");
  EXPECT_FLOAT_EQ(mods->GetMod(ModManager::ModType::Damage), 1.0f);
  // Growth is 0.2 per second of standing still, so 2.5 s give 1.5. The further 5 s would reach 2.5
  // without the cap at 2.
  StepSeconds(2.5);
  EXPECT_NEAR(talent->singularityMod->amount(), 1.5f, 1e-4f);
  EXPECT_NEAR(mods->GetMod(ModManager::ModType::Damage), 1.5f, 1e-4f);
  StepSeconds(5.0);
  EXPECT_FLOAT_EQ(talent->singularityMod->amount(), 2.0f) << "at most double";

  engine::Input::Driver::KeyDown(engine::KeyCode::RightArrow);
  Step(1);
  EXPECT_FLOAT_EQ(talent->singularityMod->amount(), 1.0f) << "in the same frame";
  engine::Input::Driver::KeyUp(engine::KeyCode::RightArrow);
  // Growth starts again from 1.0 once the key is up, not from the value held before the move: one
  // second gives 1.2.
  StepSeconds(1.0);
  EXPECT_NEAR(talent->singularityMod->amount(), 1.2f, 1e-4f);

  // The autoplay steers without any key: a hero it walks is moving all the same.
  movement->steering = [] { return engine::Vector2{0.0f, 1.0f}; };
  // Standing still for this long would have raised the amount from 1.2 to about 1.7, so 1.0 shows
  // that steering both resets it and holds it down.
  StepSeconds(2.5);
  EXPECT_FLOAT_EQ(talent->singularityMod->amount(), 1.0f);
}

// The neighbours stand 1 and 1.5 units from the stunned enemy and the far one 4 units away, which
// puts the fractal's reach between those distances.
TEST_F(Spells_OrbitalTalent, AConcussiveStunSendsAFractalToTheNeighboursButNotTheStunnedOne) {
  talent->OnPick("Concussive Blows");
  talent->OnPick("Fractal");
  EnemyStats& stunned = Enemy({5, 0, 0});
  EnemyStats& left = Enemy({4, 0, 0});
  EnemyStats& above = Enemy({5, 1.5f, 0});
  EnemyStats& far = Enemy({9, 0, 0});
  Step(1);
  // The stun is a matter of chance, so the generator is seeded to make the number of hits
  // repeatable. The limit of 40 hits costs at most 400 of the 1000 health, so the target cannot
  // die before it is stunned.
  engine::Random::InitState(3);
  int hits = 0;
  while (!Status(stunned).IsStunned() && hits < 40) {
    const float before = stunned.health;
    Hit(stunned, 10.0f);
    ++hits;
    EXPECT_FLOAT_EQ(before - stunned.health, 10.0f) << "the stunned enemy takes none of the fractal";
  }
  ASSERT_TRUE(Status(stunned).IsStunned());
  EXPECT_GT(hits, 0);
  // Exactly 1 health is gone however many hits it took: only the hit that stunned sent a fractal,
  // worth 10 * 0.1. A fractal from an earlier hit would show here as a further loss.
  for (EnemyStats* e : {&left, &above}) {
    EXPECT_FLOAT_EQ(e->health, 1000.0f - 1.0f) << "a tenth of the stunning hit";
    EXPECT_TRUE(Status(*e).slowS->isSlowed);
  }
  EXPECT_FLOAT_EQ(far.health, 1000.0f);
  EXPECT_FALSE(Status(far).slowS->isSlowed);
}

TEST_F(Spells_OrbitalTalent, BerthasFractureTriplesAHitOnAFrozenEnemyAndThaws) {
  ASSERT_TRUE(HeroTalentCalls::OrbitalTalent.Bertha.connected());
  // The fourth flag alone turns the fracture on; the call passes all four, so each call also
  // states which of the others are off.
  HeroTalentCalls::OrbitalTalent.Bertha(false, false, false, true);
  EnemyStats& grunt = Enemy({5, 0, 0});
  Status(grunt).BecomeFrozen(false);
  ASSERT_TRUE(Status(grunt).IsFrozen());
  Hit(grunt, 10.0f);
  EXPECT_FLOAT_EQ(grunt.health, 1000.0f - 30.0f);
  EXPECT_FALSE(Status(grunt).IsFrozen());
  // The first hit took 30 and ended the freeze, so this one takes the plain 10, for 40 in total.
  Hit(grunt, 10.0f);
  EXPECT_FLOAT_EQ(grunt.health, 1000.0f - 40.0f) << "thawed, the next hit is plain";
}

// Compares the caster's computed damage for one enemy as its state changes; no hit is dealt, so
// the enemy's health plays no part.
TEST_F(Spells_OrbitalTalent, DamageFactorsOfWreckingBallsAndCrackedCore) {
  EnemyStats& grunt = Enemy({5, 0, 0});
  caster = &Pick("Hammer");
  const float plain = caster->GetDamage();
  EXPECT_FLOAT_EQ(caster->Damage(&grunt), plain);
  HeroTalentCalls::OrbitalTalent.Bertha(true, false, false, false);
  EXPECT_FLOAT_EQ(caster->Damage(&grunt), plain * 1.2f);
  Status(grunt).ApplyChill(10);
  // The stack count is read back instead of assuming that all 10 were applied. Each stack adds 1%
  // and the result multiplies with the 1.2: with 10 stacks, plain * 1.1 * 1.2 = 1.32 * plain.
  const int chill = Status(grunt).GetChillStacks();
  ASSERT_GT(chill, 0);
  EXPECT_FLOAT_EQ(caster->Damage(&grunt), plain * (1.0f + 0.01f * static_cast<float>(chill)) * 1.2f);

  // Clearing the flags removes the chill bonus together with the 1.2. No frame passes in between,
  // so the plain value below is not owed to chill wearing off.
  HeroTalentCalls::OrbitalTalent.Bertha(false, false, false, false);
  talent->OnPick("Cracked Core");
  EXPECT_FLOAT_EQ(caster->Damage(&grunt), plain);
  Status(grunt).ApplyStun(2.0f, 0.0f);
  EXPECT_FLOAT_EQ(caster->Damage(&grunt), 2.0f * plain) << "double on a stunned enemy";
}

TEST_F(Spells_OrbitalTalent, AFrostCloudDealsTwoEveryHalfSecondWhateverTheSpell) {
  // The flag has to be set before the hammer is instantiated, because the cloud is shown when the
  // orbital is enabled.
  HeroTalentCalls::OrbitalTalent.Bertha(false, true, false, false);
  // A hammer without a caster: it hits nothing itself, so what the enemy loses is the cloud's.
  auto& go = engine::Instantiate(engine::Prefabs::Get(OrbitalTemplates::kHammer), Vector3{0, 0, 0});
  Blizzard* cloud = go.GetComponent<Hammer>()->blizzard.get();
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(cloud->gameObject().activeSelf()) << "shown on the orbital's enable under frozen planets";
  EXPECT_EQ(cloud->skillData->name(), "Frozen Planets Hit");
  EnemyStats& inside = Enemy({0.6f, 0, 0});
  // Waits for the first tick, wherever in the half second it falls; 40 frames are about 0.67 s,
  // longer than one interval. The times below are counted from that tick.
  for (int i = 0; i < 40 && inside.health == 1000.0f; ++i) Step(1);
  EXPECT_FLOAT_EQ(inside.health, 1000.0f - 2.0f);
  EXPECT_EQ(Status(inside).GetChillStacks(), 1) << "one chill for outliving the tick";
  // At 0.45 s the next tick is still due, at 0.55 s it has come, and by 1.55 s there have been
  // three more after the first: 4 * 2 = 8.
  StepSeconds(0.45);
  EXPECT_FLOAT_EQ(inside.health, 1000.0f - 2.0f);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(inside.health, 1000.0f - 4.0f);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(inside.health, 1000.0f - 8.0f);
  EXPECT_FLOAT_EQ(run_testing::MeterDamage("Frozen Planets Hit"), 8.0f);

  cloud->SetActive(false);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(inside.health, 1000.0f - 8.0f) << "switched off it hurts nobody";
}

}  // namespace
