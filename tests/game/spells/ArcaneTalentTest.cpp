/*
 * Checks the stacks that arcane hits leave on enemies, the factors that the talent's cards switch
 * on, and the hero talents set through HeroTalentCalls. Damage goes through a test spell's
 * DealDamage, bare stacks through Apply, and cards through their own assets. The effects are
 * mostly read back from the player's mods or an enemy's damage taken. Several hooks are static and
 * outlive the object that set them, so the resets are part of what is tested.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/statuses/ArcaneStackStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/startup/RunReset.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/skills/SpellFixture.h"

namespace {

using Kind = ModManager::ModType;

class Spells_ArcaneTalent : public spell_testing::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    // At this speed in-game seconds equal the seconds given to StepSeconds. At 1.25 a ten-second
    // burst would be over after 8, and the checks at 9.8 would fail.
    InGameSettings::speed100 = true;
    Step(1);
    talent = ArcaneTalent::inst.get();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
    // with a null talent.
    ASSERT_TRUE(talent) << "on the player's talent object";
    spell = &MakeSpell(&arcane);
    ArcaneStackStatus::OnApplyStacks += [this](ArcaneStackStatus&) { ++applications; };
  }
  // Through the talent card's own pick, with the name the card carries.
  static void Pick(const std::string& card) {
    const auto* skill = engine::Resources::Load<TalentSkill>("Skills/Talents/Arcane/" + card);
    // The assertion leaves just this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(skill) << card;
    skill->PickSkill(false);
  }
  void Hit(EnemyStats& e, float damage) {
    SpellHitData hit(damage, e.gameObject(), &arcane, false, false);
    spell->DealDamage(&hit);
  }
  // Adds stacks without any damage, so hundreds of applications can't kill the enemy.
  static void Apply(EnemyStats& e, int times = 1) {
    for (int i = 0; i < times; ++i) e.components->status->ApplyArcaneStack();
  }
  float Player(Kind k) const { return mods->GetMod(k); }
  static bool Carries(EnemyStats& e, const std::string& name) {
    const auto& list = e.modManager->Mods(Kind::DamageTaken);
    // The list may hold empty entries, hence the null check before the name is read.
    return std::any_of(list.begin(), list.end(), [&](const auto& m) { return m && m->name == name; });
  }

  const SkillData arcane = SkillData::Make({SpellType::Arcane, SpellType::Missile});
  // Shares Missile with the arcane skill, so the element is all that differs between the two.
  const SkillData physical = SkillData::Make({SpellType::Physical, SpellType::Missile});
  ArcaneTalent* talent = nullptr;
  spell_testing::TestSpell* spell = nullptr;
  int applications = 0;
};

TEST_F(Spells_ArcaneTalent, EveryArcaneHitThatLeavesItsEnemyAliveAddsAStack) {
  EnemyStats& tough = Enemy({3, 0, 0});
  // Its 5 health is less than the 10 damage it takes below.
  EnemyStats& frail = Enemy({-3, 0, 0}, 5.0f);
  Hit(tough, 1.0f);
  Hit(tough, 1.0f);
  EXPECT_EQ(applications, 2) << "re-applications count";
  Hit(frail, 10.0f);
  EXPECT_EQ(applications, 2) << "a killing hit marks nothing";
  SpellHitData other(1.0f, tough.gameObject(), &physical, false, false);
  MakeSpell(&physical).DealDamage(&other);
  EXPECT_EQ(applications, 2) << "other elements mark nothing";
}

TEST_F(Spells_ArcaneTalent, TwoHundredFiftyApplicationsOverchargeForTenInGameSecondsThenCountingRestarts) {
  Pick("Overcharge");
  EnemyStats& e = Enemy({3, 0, 0});
  // One short of the threshold: the factors must not move before application 250.
  Apply(e, 249);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
  Apply(e);
  for (Kind k : {Kind::Damage, Kind::AttackSpeed, Kind::MoveSpeed}) EXPECT_FLOAT_EQ(Player(k), 2.0f);
  EXPECT_TRUE(talent->inOvercharge);
  // More than a whole threshold, so applications counted during the burst could not go unnoticed.
  Apply(e, 300);
  EXPECT_EQ(talent->overchargeStacks, 0) << "nothing counts during a burst";
  // 9.8 and then 10.2 seconds lie on either side of the burst's ten.
  StepSeconds(9.8);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 2.0f);
  StepSeconds(0.4);
  for (Kind k : {Kind::Damage, Kind::AttackSpeed, Kind::MoveSpeed}) EXPECT_FLOAT_EQ(Player(k), 1.0f);
  EXPECT_FALSE(talent->overchargeEffect) << "its mark is gone";
  // Any count left over from before or during the burst would start the next one too early here.
  Apply(e, 249);
  EXPECT_FALSE(talent->inOvercharge);
  Apply(e);
  EXPECT_TRUE(talent->inOvercharge);
}

TEST_F(Spells_ArcaneTalent, SiphonPowerAddsOnePercentPerMarkedEnemyUpToDouble) {
  Pick("Siphon Power");
  std::vector<EnemyStats*> enemies;
  // Fills ten rows of fifteen, x from -7 to 7 and y from 2 to 11, so no two enemies share a spot.
  for (int i = 0; i < 150; ++i) enemies.push_back(&Enemy({float(i % 15) - 7.0f, float(i / 15) + 2.0f, 0}));
  // Five applications on three enemies: the factor is 1.03, not 1.05.
  Apply(*enemies[0], 3);
  Apply(*enemies[1]);
  Apply(*enemies[2]);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.03f) << "an enemy counts once";
  Hit(*enemies[2], 5000.0f);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.02f) << "a dead enemy leaves the set";
  for (EnemyStats* e : enemies) Apply(*e);
  // 149 marks would give 2.49 without the cap.
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 2.0f) << "149 marked, capped at double";
}

TEST_F(Spells_ArcaneTalent, EachPickChangesItsOwnFactors) {
  // Picked one after another; each row is the state after its pick.
  struct Case {
    const char* card;
    float effect, damage, attackSpeed, damageTaken, maxHealth;
  };
  // Picks are kept, so each row includes the ones above it: Temporal Warp's 1.3 is still there
  // after Glass Canon, which adds 1.5 damage and halves the maximum health of 100.
  const Case cases[] = {
      {"Amplify", 1.5f, 1.0f, 1.0f, 1.0f, 100.0f},
      {"Temporal Warp", 1.5f, 1.0f, 1.3f, 1.3f, 100.0f},
      {"Glass Canon", 1.5f, 1.5f, 1.3f, 1.3f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    Pick(c.card);
    EXPECT_FLOAT_EQ(ArcaneTalent::GetEffect(), c.effect);
    EXPECT_FLOAT_EQ(Player(Kind::Damage), c.damage);
    EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), c.attackSpeed);
    EXPECT_FLOAT_EQ(Player(Kind::DamageTaken), c.damageTaken);
    EXPECT_FLOAT_EQ(health->MaxHealth(), c.maxHealth);
  }
  // Goes straight to the talent, because Pick needs a card asset of that name.
  talent->OnPick("overcharged");
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.5f) << "a name outside the table does nothing";
  EXPECT_TRUE(talent->arcanedEnemies.empty());
}

TEST_F(Spells_ArcaneTalent, ArcaneSpellsCarryTheAlchemistsFactor) {
  EXPECT_FLOAT_EQ(talent->GetDamage(), 1.0f);
  SB_Alchemist().OnPick();
  EXPECT_FLOAT_EQ(talent->GetDamage(), 1.25f);
  // The bonus is static and survives the temporary that set it, so it is cleared by hand to keep
  // it out of later tests.
  SetBonusArcane::ResetStatics();
}

TEST_F(Spells_ArcaneTalent, DangerousGameFallsFromOneAndAHalfNearThePlayerToOneAtSix) {
  // Starts at a value the call never gives, which shows that mod is set to 1 even when the result
  // is false.
  float mod = 0.0f;
  EXPECT_FALSE(ArcaneTalent::GetDangerousGame({0.5f, 0, 0}, mod));
  EXPECT_FLOAT_EQ(mod, 1.0f);
  HeroTalentCalls::ArcaneTalent.SetBrasseTalents(false, true, false, false, false, false);
  struct Case {
    float distance, mod;
  };
  // Full strength holds up to distance 1. 3.5 is halfway from there to 6, hence 1.25; a fall that
  // began at 0 would give about 1.21. Beyond 6 the call still returns true, with a factor of 1.
  for (const Case c : {Case{0.5f, 1.5f}, Case{3.5f, 1.25f}, Case{8.0f, 1.0f}}) {
    EXPECT_TRUE(ArcaneTalent::GetDangerousGame({0, c.distance, 0}, mod));
    EXPECT_NEAR(mod, c.mod, 1e-5f) << c.distance;
  }
  EnemyStats& near = Enemy({0.5f, 0, 0});
  EXPECT_FLOAT_EQ(near.GetDamageTaken(), 1.5f) << "the enemy's damage taken reads it";
}

TEST_F(Spells_ArcaneTalent, FeignDeathSavesOnceAndTheSecondDeathEndsTheRun) {
  EXPECT_FALSE(ArcaneTalent::FeignDeath()) << "never owned";
  HeroTalentCalls::ArcaneTalent.SetBrasseTalents(false, false, false, false, true, false);
  // Ten times the maximum health, so the hit is deadly whatever the player has left.
  health->TakeDamage(1000.0f);
  Step(2);
  EXPECT_FLOAT_EQ(health->health, health->MaxHealth() * 0.5f) << "revived at half health";
  StepSeconds(2.0);  // past the hit's invulnerability
  health->TakeDamage(1000.0f);
  Step(2);
  EXPECT_FLOAT_EQ(health->health, 0.0f) << "the second death ends the run";
}

TEST_F(Spells_ArcaneTalent, HybrisChargesTenInGameSecondsAfterDamageAndOnlyDamageResetsIt) {
  HeroTalentCalls::ArcaneTalent.SetBrasseTalents(false, false, false, false, false, true);
  // Longer than a charge takes, so a countdown that began by itself would show.
  StepSeconds(12.0);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f) << "the first charge follows the first damage";
  health->TakeDamage(5.0f);
  StepSeconds(5.0);
  health->TakeDamage(5.0f);  // no restart of the countdown
  // 9.8 seconds after the first damage but 4.8 after the second. The factor that appears 0.4 later
  // proves that the first one set the clock.
  StepSeconds(4.8);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.5f);
  health->Heal(5.0f, false, false, false);
  Step(2);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.5f) << "a heal keeps the charge";
  health->TakeDamage(5.0f);
  // No step in between: the charge is lost within the damage call itself.
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
}

TEST_F(Spells_ArcaneTalent, RedCardActsOnAReusedEnemyAndNoLaterRunKeepsIt) {
  HeroTalentCalls::ArcaneTalent.SetBrasseTalents(true, false, false, true, false, false);
  EnemyStats& e = Enemy({3, 0, 0});
  // Present before any stack is applied. The stacks then snare the enemy, and the raised damage
  // taken follows from that.
  EXPECT_TRUE(Carries(e, "Red Card"));
  Apply(e, ArcaneStackStatus::kSnareStacks);
  EXPECT_FLOAT_EQ(e.GetDamageTaken(), 1.5f) << "snared";
  e.gameObject().SetActive(false);  // back to its pool, then taken again
  e.gameObject().SetActive(true);
  EXPECT_TRUE(Carries(e, "Red Card")) << "a new life";
  Apply(e, ArcaneStackStatus::kSnareStacks);
  EXPECT_FLOAT_EQ(e.GetDamageTaken(), 1.5f);

  // The next run, with another hero: its hooks start empty.
  RunReset::Run();
  // The same talent object is set up again without SetBrasseTalents, so anything still active
  // would be left over from the run before.
  talent->SetData();
  EnemyStats& later = Enemy({-3, 0, 0});
  Apply(later, ArcaneStackStatus::kSnareStacks);
  EXPECT_FALSE(Carries(later, "Red Card"));
  // The same number of stacks that snared the enemy above does nothing without the hook.
  EXPECT_FALSE(later.components->status->arcaneStackS->isSnared);
}

}  // namespace
