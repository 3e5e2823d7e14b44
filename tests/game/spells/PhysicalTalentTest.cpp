/*
 * Checks the physical talent cards and hero talents by changing the player's health or running the
 * crit hooks, then reading the modifiers that result. The cards are loaded and picked as real
 * skills, while most crits are simulated by calling the registered crit actions directly, so they
 * deal no damage of their own. Suppressive fire is followed further, from the crit that calls an
 * arrow out of its pool through the fall to the arrow's return. Picking order matters in several
 * cases, since some bonuses wait for Living On The Edge.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyModManager.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/setbonus/Cavalry.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/orbital/Hammer.h"
#include "game/spells/physical/PhysicalTalent.h"
#include "game/spells/physical/SuppresiveFire.h"
#include "game/spells/radial/Trebuchet.h"
#include "game/spells/rebound/Boomerang.h"
#include "game/spells/summon/Knight.h"
#include "game/skills/SpellFixture.h"

namespace {

using Kind = ModManager::ModType;

// A rider of a kind of its own still counts as a rider.
class Lancer : public Cavalry {};

class Spells_PhysicalTalent : public spell_testing::SpellTest {
 protected:
  // A frame has to run before the talent instance is fetched. Normal speed makes in-game seconds
  // equal engine seconds, which the timed cases below count on.
  void SetUp() override {
    SpellTest::SetUp();
    InGameSettings::speed100 = true;
    Step(1);
    talent = PhysicalTalent::inst.get();
    ASSERT_TRUE(talent) << "on the player's talent object";
  }
  // Returns void because the fatal assertion needs it. A failed load therefore leaves only this
  // helper, and the calling test goes on without the card.
  static void Pick(const std::string& card) {
    const auto* skill = engine::Resources::Load<TalentSkill>("Skills/Talents/Physical/" + card);
    ASSERT_TRUE(skill) << card;
    skill->PickSkill(false);
  }
  // Health set to `fraction` of its maximum through a hit or a heal, as a run changes it.
  void HealthAt(float fraction) {
    // ChangeHealth takes a difference, so the target is turned into one: going from full to 0.375
    // passes -0.625 of the maximum, and going back up passes a positive amount.
    health->ChangeHealth(fraction * health->MaxHealth() - health->health, false);
  }
  float Player(Kind k) const { return mods->GetMod(k); }
  // Adds up what every registered hook answers, 0 when there is none. The hit may be null and is
  // handed on as it is, so the hooks have to cope with that.
  static float Sum(const std::vector<NeutralManager::CritHook>& hooks, const SpellHitData* hit) {
    float total = 0.0f;
    for (const auto& h : hooks) total += h(hit);
    return total;
  }

  // Runs the crit actions without rolling for a crit or dealing damage, so the enemy's health
  // stays untouched however often this is called.
  static void Crit(SpellHitData& hit) {
    for (auto& action : NeutralManager::OnCrit) action(hit);
  }
  // The pool is tested first because it may not be there; without one the count is 0.
  int Flying() const { return talent->suppresiveFirePool ? talent->suppresiveFirePool->CountActive() : 0; }
  // Crits until one arrow falls; the arrow.
  SuppresiveFire* CallArrow(SpellHitData& hit) {
    // Expects no arrow in flight at the start, otherwise the loop ends at once and an older arrow
    // is returned. With a chance of one in five, 200 crits without an arrow are practically
    // impossible. Null means that none came, so callers assert on the result.
    for (int i = 0; i < 200 && Flying() == 0; ++i) Crit(hit);
    if (Flying() != 1) return nullptr;
    for (auto* a : PlayerStaticData::Pools()->GetComponentsInChildren<SuppresiveFire>()) return a;
    return nullptr;
  }

  // The two differ only in their first type, so a difference between their hits comes from
  // physical against arcane.
  const SkillData physical = SkillData::Make({SpellType::Physical, SpellType::Missile});
  const SkillData arcane = SkillData::Make({SpellType::Arcane, SpellType::Missile});
  PhysicalTalent* talent = nullptr;
};

TEST_F(Spells_PhysicalTalent, LivingOnTheEdgeTurnsMissingHealthIntoCritDamageAndMithrilPlatingFollowsIt) {
  Pick("Mithril Plating");
  HealthAt(0.375f);
  EXPECT_FLOAT_EQ(Player(Kind::Armour), 1.0f) << "mithril waits for living on the edge";
  Pick("Living On The Edge");
  // At 0.375 health 62.5% is missing, held as the whole number 62. Both bonuses follow from it: 62
  // * 0.02 = 1.24 crit damage and 1 + 62 * 0.008 = 1.496 armour. An unrounded 62.5 would give 1.25
  // and 1.5.
  EXPECT_EQ(talent->hpMissing, 62);
  EXPECT_NEAR(Sum(NeutralManager::OnGetCritDamage, nullptr), 1.24f, 1e-5f);
  EXPECT_NEAR(Player(Kind::Armour), 1.496f, 1e-5f);
  HealthAt(1.0f);
  EXPECT_EQ(talent->hpMissing, 0);
  EXPECT_FLOAT_EQ(Player(Kind::Armour), 1.0f);
}

TEST_F(Spells_PhysicalTalent, BerserkerSwapsAttackSpeedForDamageAtHalfHealth) {
  HeroTalentCalls::PhysicalTalent.SetBerserker();
  HealthAt(0.3f);
  EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), 1.25f) << "until living on the edge is picked";
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
  Pick("Living On The Edge");
  struct Case {
    float fraction, damage, attackSpeed;
  };
  // Half health itself counts as low and 0.51 does not. The order crosses the threshold both ways,
  // so each swap must also take back the bonus it replaces.
  for (const Case c : {Case{0.5f, 1.25f, 1.0f}, Case{0.51f, 1.0f, 1.25f}, Case{0.2f, 1.25f, 1.0f}}) {
    HealthAt(c.fraction);
    EXPECT_FLOAT_EQ(Player(Kind::Damage), c.damage) << c.fraction;
    EXPECT_FLOAT_EQ(Player(Kind::AttackSpeed), c.attackSpeed) << c.fraction;
  }
}

TEST_F(Spells_PhysicalTalent, SharpenRaisesCritChanceMostForPhysicalHits) {
  Pick("Sharpen");
  EnemyStats& e = Enemy({3, 0, 0});
  SpellHitData physicalHit(1.0f, e.gameObject(), &physical, false, false);
  SpellHitData arcaneHit(1.0f, e.gameObject(), &arcane, false, false);
  EXPECT_FLOAT_EQ(Sum(NeutralManager::OnGetCritChance, &physicalHit), 0.25f);
  EXPECT_FLOAT_EQ(Sum(NeutralManager::OnGetCritChance, &arcaneHit), 0.1f);
  EXPECT_FLOAT_EQ(Sum(NeutralManager::OnGetCritChance, nullptr), 0.1f) << "asked without a hit";
}

TEST_F(Spells_PhysicalTalent, ImprovedArmamentsMarksOncePerKindAndTwoKindsAddUp) {
  Pick("Improved Armaments");
  engine::GameObject& holder = engine::GameObject::Create("Spell objects");
  Spell* arrow = &holder.AddComponent<Arrow>();
  Spell* hammer = &holder.AddComponent<Hammer>();
  Spell* trebuchet = &holder.AddComponent<Trebuchet>();
  Spell* knight = &holder.AddComponent<Knight>();
  Spell* boomerang = &holder.AddComponent<Boomerang>();
  Spell* cavalry = &holder.AddComponent<Cavalry>();
  Spell* lancer = &holder.AddComponent<Lancer>();
  // Its skill data is the same physical data the other spells get, so the missing mark shows that
  // the kind of spell object decides, not the spell type.
  Spell* other = &MakeSpell(&physical);
  struct Case {
    const char* what;
    std::vector<Spell*> hits;  // nullptr: a hit without a spell object
    float critDamageTaken;
  };
  // Each kind adds 0.5 once: two kinds give 1 + 0.5 + 0.5 = 2.0, where multiplying would give
  // 2.25. A subclass shares the mark of its base, so hitting with both still gives 1.5.
  const Case cases[] = {
      {"arrow", {arrow}, 1.5f},           {"hammer", {hammer}, 1.5f},
      {"trebuchet", {trebuchet}, 1.5f},   {"knight", {knight}, 1.5f},
      {"boomerang", {boomerang}, 1.5f},   {"the general's rider", {cavalry}, 1.5f},
      {"a subclass", {lancer}, 1.5f},     {"a subclass and its base: one kind", {lancer, cavalry}, 1.5f},
      {"the same kind twice", {arrow, arrow}, 1.5f},
      {"two kinds", {arrow, hammer}, 2.0f}, {"another spell", {other}, 1.0f},
      {"no spell object", {nullptr}, 1.0f},
  };
  float x = 2.0f;
  for (const Case& c : cases) {
    // Every case gets a fresh enemy one unit further out, so marks from an earlier case cannot add
    // to this one.
    EnemyStats& e = Enemy({x += 1.0f, 0, 0});
    for (Spell* s : c.hits) {
      SpellHitData hit(1.0f, e.gameObject(), &physical, false, false);
      if (s) {
        // The components were added bare, so they need skill data before they can deal the hit.
        s->skillData = &physical;
        s->DealDamage(&hit);
      } else {
        // With no spell to deal the damage, the after-hit event is raised directly, and the talent
        // sees a hit that names no spell object.
        SpellEventHandler::OnHitAfter(hit);
      }
    }
    EXPECT_FLOAT_EQ(e.modManager->GetMod(Kind::CritDamageTaken), c.critDamageTaken) << c.what;
  }
  // These spells still point at a member of the fixture, which goes away with the test; the
  // pointers are cleared while it still exists.
  for (Spell* s : {arrow, hammer, trebuchet, knight, boomerang, cavalry, lancer}) s->skillData = nullptr;
}

TEST_F(Spells_PhysicalTalent, BruteForceHoldsUntilOneSecondAfterTheLastCrit) {
  HeroTalentCalls::PhysicalTalent.SetBruteForce();
  EnemyStats& e = Enemy({3, 0, 0});
  SpellHitData hit(1.0f, e.gameObject(), &physical, false, false);
  auto crit = [&] {
    for (auto& action : NeutralManager::OnCrit) action(hit);
  };
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
  crit();
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.2f);
  StepSeconds(0.5);
  crit();
  // This is 1.3 s after the first crit but 0.8 s after the second, so the bonus is still on. At
  // 1.7 s, 1.2 s after the second, it is gone. The value stays 1.2 throughout: a second crit
  // renews the time and does not stack.
  StepSeconds(0.8);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.2f) << "the second crit extended it";
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Player(Kind::Damage), 1.0f);
}

TEST_F(Spells_PhysicalTalent, SuppresiveFireCallsAnArrowOnAFifthOfCritsButNeverForItsOwnHits) {
  Pick("Suppresive Fire");
  ASSERT_TRUE(talent->suppresiveFirePool && talent->suppersiveFireData);
  EnemyStats& e = Enemy({3, 0, 0});
  SpellHitData hit(1.0f, e.gameObject(), &physical, false, false);
  // Crits before the enemy is in range must call nothing; at one in five, 50 of them would
  // otherwise bring about 10 arrows.
  for (int i = 0; i < 50; ++i) Crit(hit);
  EXPECT_EQ(Flying(), 0) << "no enemy in range yet";
  Step(5);  // in view
  engine::Random::InitState(7);
  constexpr int kCrits = 2000;
  // No frame passes during the loop, so no arrow can land and the active count equals the number
  // called. The tolerance of 0.03 is over three standard deviations for 2000 rolls at one in five.
  for (int i = 0; i < kCrits; ++i) Crit(hit);
  EXPECT_NEAR(Flying() / double(kCrits), PhysicalTalent::kSuppresiveFireChance, 0.03);
  const int before = Flying();
  // Same enemy and same damage, but the skill data is the arrow's own. Without the exclusion 200
  // crits would add about 40 arrows.
  SpellHitData own(1.0f, e.gameObject(), talent->suppersiveFireData, false, false);
  for (int i = 0; i < 200; ++i) Crit(own);
  EXPECT_EQ(Flying(), before) << "arrows never call arrows";
}

TEST_F(Spells_PhysicalTalent, AFallingArrowDropsFromAboveOntoItsTargetInOneAndAHalfInGameSecondsPausedWithTheRun) {
  Pick("Suppresive Fire");
  EnemyStats& e = Enemy({3, 0, 0});
  Step(5);
  SpellHitData hit(2.0f, e.gameObject(), &physical, false, false);
  // A modifier other than 1 shows that the arrow carries the calling hit's factor along: 3 * 2 *
  // 1.5 = 9, before the enemy's damage taken.
  hit.damageMod = 1.5f;
  SuppresiveFire* arrow = CallArrow(hit);
  ASSERT_TRUE(arrow);
  const engine::Vector3 from = arrow->transform().position(), at = e.transform().position();
  EXPECT_FLOAT_EQ(from.y, at.y + SuppresiveFire::kHeight);
  // The sideways start is a whole number of units from -20 to 19 off the target.
  const float dx = from.x - at.x;
  EXPECT_FLOAT_EQ(dx, std::round(dx));
  EXPECT_GE(dx, -20.0f);
  EXPECT_LE(dx, 19.0f);
  const float full = e.health;
  // The level-up screen holds the run: the arrow hangs where it is.
  TimeScaleManager::SetTimeScale(0.0f, "level-up");
  // Three seconds are twice the fall, so an arrow that ignored the pause would have landed by now.
  StepSeconds(3.0);
  EXPECT_EQ(Flying(), 1);
  EXPECT_FLOAT_EQ(e.health, full);
  TimeScaleManager::SetTimeScale(1.0f, "level-up");
  // The paused time does not count: 1.35 s is short of the 1.5 s fall, and with the next 0.3 s it
  // is past it.
  StepSeconds(1.35);
  EXPECT_FLOAT_EQ(e.health, full) << "still falling";
  StepSeconds(0.3);
  EXPECT_NEAR(full - e.health, 3.0f * 2.0f * 1.5f * e.GetDamageTaken(), 1e-3f) << "three times the calling hit";
  EXPECT_EQ(Flying(), 0) << "back in its pool";
  EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(Spells_PhysicalTalent, AFallingArrowMissesATargetThatDiedOrCameBackAndLiesASecond) {
  Pick("Suppresive Fire");
  struct Case {
    const char* what;
    bool comesBack;
  };
  for (const Case c : {Case{"died", false}, Case{"died and was taken again", true}}) {
    // With 5 health the enemy dies from the 10 damage below. The crits that call the arrow take
    // nothing from it, so it is still alive when the arrow sets off.
    EnemyStats& e = Enemy({3, 0, 0}, 5.0f);
    Step(5);
    SpellHitData call(1.0f, e.gameObject(), &physical, false, false);
    SuppresiveFire* arrow = CallArrow(call);
    ASSERT_TRUE(arrow) << c.what;
    StepSeconds(0.5);
    SpellHitData kill(10.0f, e.gameObject(), &physical, false, false);
    MakeSpell(&physical).DealDamage(&kill);
    ASSERT_FALSE(e.gameObject().activeSelf()) << c.what;
    if (c.comesBack) {
      // Its pool takes it again at once, as a new enemy.
      e.gameObject().SetActive(true);
      e.OnSetActive([](const EnemyStatsData&, EnemyStats& x, bool) { x.gameObject().SetActive(false); });
    }
    // Read after the possible return, so the comparison is against the health the enemy has in its
    // new life.
    const float full = e.health;
    // The arrow has been out for 1.7 s, so it landed about 0.2 s ago and still lies there. One
    // second later, at 2.7 s, its second on the ground is over.
    StepSeconds(1.2);
    EXPECT_EQ(Flying(), 1) << c.what << ": it lies on the ground";
    EXPECT_FLOAT_EQ(e.health, full) << c.what;
    StepSeconds(1.0);
    EXPECT_EQ(Flying(), 0) << c.what << ": then goes back";
    // Takes the enemy out before the next case, so that case's arrow has only its own enemy to aim
    // at.
    e.gameObject().SetActive(false);
  }
}

}  // namespace
