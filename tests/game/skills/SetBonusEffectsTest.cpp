/*
 * Grants set bonuses to a test player and checks the numbers they yield in play: damage splashed,
 * mods raised, timers run and units sent out. The effects keep their state in shared places such
 * as SetBonusHoly and SetBonusRebound, so a test calls OnPick on a temporary object and then
 * drives that state through SpellEventHandler, an Update call or a direct function. Several tests
 * read the neutral result before the grant, which makes the order of grant and call part of what
 * they check. Random outcomes are seeded and judged by frequency within a tolerance.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/Cavalry.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/summon/SummonTalent.h"
#include "SpellFixture.h"

namespace {

using M = ModManager::ModType;

class Skills_SetBonusEffects : public spell_testing::SpellTest {
 protected:
  // Looks a mod up by its exact name and skips empty slots. A missing mod gives 0, which differs
  // from a granted but still neutral mod, whose amount is 1.
  float ModAmount(M kind, const std::string& name) const {
    for (const auto& m : mods->Mods(kind)) {
      if (m && m->name == name) return m->amount();
    }
    return 0.0f;
  }
  // A body on the enemies' layer without enemy health: a hazard or a range trigger.
  static engine::GameObject& Hazard(engine::Vector3 at) {
    auto& go = engine::GameObject::Create("Hazard");
    go.SetLayer(RunLayers::Enemy);
    go.transform().SetPosition(at);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    return go;
  }
  // Searches each root object of the player's scene with its children, so a rider is found
  // whatever it hangs under. The pointers are plain and go stale once a rider ends; a test that
  // outlasts the rider takes a Ref.
  std::vector<Cavalry*> Riders() const {
    std::vector<Cavalry*> out;
    for (engine::GameObject* go : player->scene()->GetRootGameObjects()) {
      for (Cavalry* c : go->GetComponentsInChildren<Cavalry>()) out.push_back(c);
    }
    return out;
  }
  std::vector<Arrow*> RangerArrows() const {
    std::vector<Arrow*> out;
    for (engine::GameObject* go : player->scene()->GetRootGameObjects()) {
      for (Arrow* a : go->GetComponentsInChildren<Arrow>()) {
        // The address of the data object decides, so arrows that come from the Arrow spell are
        // left out.
        if (a->skillData == SetBonusMissile::rangerSkillData) out.push_back(a);
      }
    }
    return out;
  }
};

TEST_F(Skills_SetBonusEffects, MasochistTurnsEachHealIntoADamageStepTowardItsCurve) {
  health->health = 50.0f;
  SB_Atheist().OnPick();
  EXPECT_FLOAT_EQ(health->Heal(20.0f, false, false, false), 0.0f);
  EXPECT_FLOAT_EQ(health->health, 50.0f) << "the heal does not happen";
  EXPECT_NEAR(SetBonusHoly::masochistMod->amount(), 1.0077425f, 1e-6f);
  // The heal above was the first, so these 99 bring the count to 100. They are worth 1 each
  // against the first one's 20: the curve runs on the number of heals, not on their size.
  for (int n = 2; n <= 100; ++n) health->Heal(1.0f, false, false, false);
  EXPECT_NEAR(SetBonusHoly::masochistMod->amount(), 1.7f, 1e-4f) << "the target at n = 100";
  EXPECT_NEAR(mods->GetMod(M::Damage), 1.7f, 1e-4f);
  // The third argument marks a respawn, which goes past the bonus. Health is still 50 after a
  // hundred swallowed heals, so 50 more gives exactly 100.
  health->Heal(50.0f, false, true, false);
  EXPECT_FLOAT_EQ(health->health, 100.0f) << "a respawn still heals";
}

TEST_F(Skills_SetBonusEffects, CardinalFollowsTheHealthFractionFromTheGrantOn) {
  health->health = 30.0f;
  // The field was assigned directly, so the update is called by hand. The mod is 1 plus the health
  // fraction: 30 of 100 gives 1.3, and 50 of 100 after the heal gives 1.5.
  health->UpdateHealthBar();
  SB_Cardinal().OnPick();
  EXPECT_NEAR(ModAmount(M::Damage, "Cardinal Set Bonus"), 1.3f, 1e-5f) << "at once, never the starting 1.25";
  health->Heal(20.0f, false, false, false);
  EXPECT_NEAR(ModAmount(M::Damage, "Cardinal Set Bonus"), 1.5f, 1e-5f);
}

TEST_F(Skills_SetBonusEffects, TempestSplashesAFifthOfStormHitsOntoEveryOtherBodyButNeverItsOwn) {
  SB_Tempest().OnPick();
  EnemyStats& hit = Enemy({0, 3, 0});
  EnemyStats& a = Enemy({1, 3, 0});
  EnemyStats& b = Enemy({-1, 3, 0});
  Hazard({0, 4, 0});  // no health: skipped
  Step(1);
  const SkillData storm = SkillData::Make({SpellType::Storm, SpellType::Missile});
  engine::Random::InitState(3);
  // At a chance of a fifth about 80 hits splash and cost each neighbour about 600 of its 1000
  // health. The upper end of the tolerance, 100 splashes, costs 750. A much higher count would
  // kill the bodies and spoil the division below.
  constexpr int kHits = 400;  // 7.5 each: the bodies stay alive
  for (int i = 0; i < kHits; ++i) {
    SpellHitData h(10.0f, hit.gameObject(), &storm, false, false);
    SpellEventHandler::OnHit(h);
  }
  const float splashesA = (1000.0f - a.health) / 7.5f;
  const float splashesB = (1000.0f - b.health) / 7.5f;
  EXPECT_FLOAT_EQ(splashesA, splashesB) << "one splash reaches every other body";
  EXPECT_NEAR(splashesA / kHits, 0.2, 0.05);
  EXPECT_FLOAT_EQ(hit.health, 1000.0f) << "not the hit enemy itself";

  const float before = a.health;
  for (int i = 0; i < 200; ++i) {
    // Hits that carry tempestData stand for the bonus's own splashes. If they counted, about 40 of
    // these 200 would splash again, and in play one splash could set off a chain.
    SpellHitData h(10.0f, hit.gameObject(), SetBonusStorm::tempestData, false, false);
    SpellEventHandler::OnHit(h);
  }
  EXPECT_FLOAT_EQ(a.health, before) << "its own splashes never splash";
}

TEST_F(Skills_SetBonusEffects, CultistSoulsExplodeOnEveryBodyWithHealthAndSkipTheRest) {
  EXPECT_FALSE(SetBonusHoly::CultistSetBonus(*player, 1.0f)) << "not without the bonus";
  SB_Cultist().OnPick();
  auto& soul = engine::GameObject::Create("Soul");
  // Distance from the soul decides the outcome: near is 1 unit away, far 2.5 and the hazard 1.
  // Size 1 reaches near but not far, while size 1.5 reaches 3 units and takes in far as well.
  soul.transform().SetPosition({5, 0, 0});
  EnemyStats& near = Enemy({6, 0, 0});
  EnemyStats& far = Enemy({7.5f, 0, 0});
  Hazard({5, 1, 0});
  Step(1);
  EXPECT_TRUE(SetBonusHoly::CultistSetBonus(soul, 1.0f));
  EXPECT_FLOAT_EQ(near.health, 990.0f);
  EXPECT_FLOAT_EQ(far.health, 1000.0f);
  EXPECT_TRUE(SetBonusHoly::CultistSetBonus(soul, 1.5f)) << "the soul stays and explodes again";
  EXPECT_FLOAT_EQ(far.health, 990.0f) << "a bigger soul reaches 3 units";
}

TEST_F(Skills_SetBonusEffects, BenderRaisesStatsByTheReboundObjectsInPlayUpToTheCap) {
  // Counts from before the grant are not the bonus's: a disable without an enable stays at 0.
  SetBonusRebound::BenderDisable("Boomerang");
  SB_Bender().OnPick();
  // The count is already 0, so this must not take it to -1, and the crit chance must not turn
  // negative with it.
  SetBonusRebound::BenderDisable("Boomerang");
  EXPECT_EQ(SetBonusRebound::activeRebound["Boomerang"], 0);
  EXPECT_GE(SetBonusRebound::critChance, 0.0f);
  struct Case {
    const char* name;
    int live;
    M kind;
    const char* mod;
    float amount;
  };
  const Case cases[] = {
      {"Judgement", 2, M::Damage, "Bender Set Bonus: Judgement", 1.03f},
      {"Withdraw", 40, M::AttackSpeed, "Bender Set Bonus: Withdraw", 1.4f},
      {"Chakram", 150, M::MoveSpeed, "Bender Set Bonus: Chakram", 2.0f},  // 3.25 without the cap
  };
  for (const Case& c : cases) {
    // Each live object adds a share set by its spell: 0.015 for Judgement (2 give 1.03), 0.01 for
    // Withdraw (40 give 1.4) and 0.015 for Chakram, where 150 would add 2.25 and the cap holds the
    // mod at 2.
    for (int i = 0; i < c.live; ++i) SetBonusRebound::BenderEnable(c.name);
    EXPECT_NEAR(ModAmount(c.kind, c.mod), c.amount, 1e-5f) << c.name;
  }
  SetBonusRebound::BenderDisable("Judgement");
  EXPECT_NEAR(ModAmount(M::Damage, "Bender Set Bonus: Judgement"), 1.015f, 1e-5f);
  // The boomerang's value is crit chance, by its picks; the boomerang talent's object counts as one.
  for (int i = 0; i < 4; ++i) SetBonusRebound::AddLevel("Boomerang");
  // With four picks each live object is worth 0.2 crit chance. Two boomerangs and one BoomeBang
  // object make three, hence 0.6.
  SetBonusRebound::BenderEnable("Boomerang");
  SetBonusRebound::BenderEnable("Boomerang");
  SetBonusRebound::BenderEnable("BoomeBang");
  EXPECT_NEAR(SetBonusRebound::critChance, 0.6f, 1e-5f);
  SetBonusRebound::BenderEnable("Hammer");  // not a rebound spell
  EXPECT_FALSE(SetBonusRebound::activeRebound.contains("Hammer"));
}

TEST_F(Skills_SetBonusEffects, GodKingAddsHalfAgainRoundingOddCountsEitherWay) {
  EXPECT_EQ(SetBonusSummon::GodKingAmount(3), 3) << "without the bonus";
  SB_GodKing().OnPick();
  EXPECT_EQ(SetBonusSummon::GodKingAmount(4), 6);
  EXPECT_EQ(SetBonusSummon::GodKingAmount(0), 0);
  engine::Random::InitState(4);
  int five = 0;
  constexpr int kDraws = 2000;
  for (int i = 0; i < kDraws; ++i) {
    // 1.5 times 3 is 4.5 and a random draw settles the half, so 4 and 5 should come up about
    // equally often. An even count such as 4 has no half to settle.
    const int n = SetBonusSummon::GodKingAmount(3);
    ASSERT_TRUE(n == 4 || n == 5) << n;
    five += n == 5;
  }
  EXPECT_NEAR(five / double(kDraws), 0.5, 0.04);
}

TEST_F(Skills_SetBonusEffects, EveryFortiethActivationSendsARangerArrowAtTheClosestEnemy) {
  SB_Ranger().OnPick();
  const SkillData missile = SkillData::Make({SpellType::Physical, SpellType::Missile});
  const SkillData both = SkillData::Make({SpellType::Missile, SpellType::Rebound});
  // No enemy: the fortieth fires nothing and the count restarts.
  for (int i = 0; i < 40; ++i) SpellEventHandler::OnEnable(missile, "Arrow");
  EXPECT_EQ(SetBonusMissile::rangerAmount, 0);
  EXPECT_TRUE(RangerArrows().empty());
  Enemy({6, 0, 0});
  Step(5);  // in view
  // An object of both families counts twice.
  for (int i = 0; i < 19; ++i) SpellEventHandler::OnEnable(both, "Missile and Rebound");
  // 19 objects at two points each stop at 38, so the next one lands exactly on 40.
  EXPECT_EQ(SetBonusMissile::rangerAmount, 38);
  EXPECT_TRUE(RangerArrows().empty());
  SpellEventHandler::OnEnable(both, "Missile and Rebound");
  const auto arrows = RangerArrows();
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0]->piercing, SetBonusMissile::kRangerPiercing);
  // Its up axis points at the enemy on the right.
  EXPECT_GT(arrows[0]->transform().up().x, 0.9f);
  EXPECT_EQ(SetBonusMissile::rangerAmount, 0);
}

TEST_F(Skills_SetBonusEffects, ScientistDoublesOrbitalCountsForTenSecondsInTwenty) {
  EXPECT_EQ(SetBonusOrbital::Scientist(), 1);
  SB_Scientist().OnPick();
  EXPECT_EQ(SetBonusOrbital::Scientist(), 2) << "at once";
  // Time adds up over the calls: 9.9 s is still in the doubled phase, 10.1 s is past it, and 20.1
  // s lies in the next doubled phase.
  SetBonusOrbital::Update(9.9f);
  EXPECT_EQ(SetBonusOrbital::Scientist(), 2);
  SetBonusOrbital::Update(0.2f);
  EXPECT_EQ(SetBonusOrbital::Scientist(), 1);
  SetBonusOrbital::Update(10.0f);
  EXPECT_EQ(SetBonusOrbital::Scientist(), 2);
}

TEST_F(Skills_SetBonusEffects, SnowfallHitsAndChillsEveryEnemyInViewOncePerSecond) {
  SB_Snowfall().OnPick();
  EnemyStats& e = Enemy({2, 2, 0});
  Step(5);  // in view
  SetBonusFrost::Update(0.0f);  // the first comes at once
  EXPECT_FLOAT_EQ(e.health, 998.0f);
  EXPECT_EQ(e.components->status->GetChillStacks(), 2);
  SetBonusFrost::Update(0.5f);
  EXPECT_FLOAT_EQ(e.health, 998.0f) << "only when its timer fires";
  SetBonusFrost::Update(0.5f);
  EXPECT_FLOAT_EQ(e.health, 996.0f);
}

TEST_F(Skills_SetBonusEffects, FirestormStunsBurningEnemiesAndRaisesFireOnStunnedOnes) {
  SB_Firestorm().OnPick();
  EnemyStats& e = Enemy({2, 2, 0});
  EnemyStatusManager& status = *e.components->status;
  EXPECT_FLOAT_EQ(SetBonusStorm::FireStormFireDamageMod(&e), 1.0f);
  status.ApplyChill(100);  // frozen, not stunned
  EXPECT_FLOAT_EQ(SetBonusStorm::FireStormFireDamageMod(&e), 1.0f) << "frozen is not stunned";
  // The freeze is lifted before the burn, so the later readings come from burning and stun alone.
  status.RemoveFreeze();
  status.ApplyBurn(1);
  EXPECT_FLOAT_EQ(SetBonusStorm::FireStormStormDamageMod(&e), 1.5f);
  const SkillData storm = SkillData::Make({SpellType::Storm});
  SpellHitData hit(1.0f, e.gameObject(), &storm, false, false);
  // The stun comes from the after-hit event, on an enemy that already burns. The two mods then
  // feed each other: storm does 1.5 times on burning enemies and fire 1.5 times on stunned ones.
  SpellEventHandler::OnHitAfter(hit);
  EXPECT_TRUE(status.stunS && status.stunS->IsStunned());
  EXPECT_FLOAT_EQ(SetBonusStorm::FireStormFireDamageMod(&e), 1.5f);
}

TEST_F(Skills_SetBonusEffects, OverloadBlastsEveryOtherBodyWithHealthAndTheGeneralRidesBesideThePlayer) {
  auto& summon = engine::GameObject::Create("Summon");
  summon.transform().SetPosition({0, 5, 0});
  EnemyStats& a = Enemy({1, 5, 0});
  EnemyStats& b = Enemy({-1, 5, 0});
  EnemyStats& c = Enemy({0, 6, 0});
  Hazard({0, 4, 0});
  Step(1);
  SetBonusSummon::OverloadDead(summon, 10.0f);
  EXPECT_FLOAT_EQ(a.health, 1000.0f) << "nothing without the bonus";
  SB_Overload().OnPick();
  // The blast deals half of the 10 passed in, so the three enemies 1 unit away fall to 995. The
  // hazard at the same distance has no health to lose.
  SetBonusSummon::OverloadDead(summon, 10.0f);
  for (EnemyStats* e : {&a, &b, &c}) EXPECT_FLOAT_EQ(e->health, 995.0f);

  // Riders start 15 units to either side of the player, wherever the player stands.
  std::vector<engine::Vector3> starts;
  // Replacing the spawn hook records where a rider would start without making one. With the player
  // at x 100 and dir as the side, the start must be 115 or 85.
  SetBonusSummon::spawnRider = [&](float, float, int dir, engine::Vector3 at) {
    starts.push_back(at);
    EXPECT_FLOAT_EQ(at.x, 100.0f + 15.0f * static_cast<float>(dir));
  };
  player->transform().SetPosition({100, 40, 0});
  SB_General().OnPick();
  SetBonusSummon::GeneralUpdate(1.0f, 2.0f);
  ASSERT_EQ(starts.size(), 1u) << "the first in the first frame";
  EXPECT_NEAR(starts[0].y, 40.0f, 17.01f);
}

TEST_F(Skills_SetBonusEffects, ARiderChargesThirtyUnitsHittingWhatItMeetsAndEndsWithTheSummonDeathStep) {
  SB_General().OnPick();
  SB_Overload().OnPick();
  SetBonusSummon::GeneralUpdate(1.0f, 0.01f);  // one rider, the next 100 s away
  ASSERT_EQ(Riders().size(), 1u);
  // A Ref turns false once its object is destroyed, which lets the loop stop at the rider's end
  // and the test check that it ended. A plain pointer would dangle.
  engine::Ref<Cavalry> rider(Riders()[0]);
  const engine::Vector3 start = rider->transform().position();
  const float dir = start.x > 0.0f ? 1.0f : -1.0f;
  EXPECT_FLOAT_EQ(start.x, 15.0f * dir);
  EXPECT_FLOAT_EQ(rider->damage, 10.0f);
  // The speed has the opposite sign to the starting side: a rider from x 15 goes left and ends
  // near -15.
  EXPECT_FLOAT_EQ(rider->speed, -Cavalry::kSpeed * dir) << "toward the player's side";
  EXPECT_GT(rider->transform().localScale().x * dir, 0.0f) << "the picture faces its way";
  ASSERT_EQ(SummonTalent::allSummons.size(), 1u) << "through the spawn hook";

  // In its path, a little ahead.
  EnemyStats& met = Enemy({start.x - 3.0f * dir, start.y, 0});
  engine::Vector3 last = start;
  EnemyStats* beside = nullptr;
  // The frame limit keeps a rider that does not end from hanging the test; the assertion after the
  // loop then reports it.
  for (int frame = 0; frame < 400 && rider; ++frame) {
    // Read before the step, since the step may destroy the rider. The value left in last is
    // therefore just short of the end, and the distance check allows 0.5 for that.
    last = rider->transform().position();
    // Beside its last stretch, out of its reach: only the end's blast finds this one.
    if (!beside && rider->ridden > Cavalry::kRide - 1.0f) {
      beside = &Enemy({last.x - 0.5f * dir, last.y + 1.5f, 0});
    }
    Step(1);
  }
  ASSERT_FALSE(rider) << "it ends itself";
  EXPECT_NEAR(std::fabs(last.x - start.x), Cavalry::kRide, 0.5f);
  EXPECT_FLOAT_EQ(last.y, start.y) << "straight across";
  EXPECT_LT(met.health, 1000.0f) << "it hits what it runs into";
  ASSERT_TRUE(beside);
  EXPECT_LT(beside->health, 1000.0f) << "the overload blast of its death step";
  EXPECT_TRUE(SummonTalent::allSummons.empty()) << "gone from the living units";
}

}  // namespace
