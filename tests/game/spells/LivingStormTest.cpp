/*
 * Checks the caster that sends out storms in pairs, and the storms' own life, upgrades and
 * revival. Most tests take the spell, let its first wave pass, and then force further waves by
 * zeroing the caster's timer; the storms sent out are counted from summon events or read from the
 * caster's summons list. The lifetime test builds its storms directly, so that no caster
 * influences them.
 */
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/LivingStormBase.h"
#include "game/spells/summon/SummonTemplates.h"
#include "SummonFixture.h"

namespace {

class Spells_LivingStorm : public summon_testing::SummonTest {
 protected:
  LivingStormBase* TakeStorms() {
    caster = Take<LivingStormBase>("Living Storm");
    // Its first wave goes out at once; let it.
    StepSeconds(0.3);
    return caster;
  }
  // Storms the next wave sends out: each taking from the pool announces one storm.
  size_t Wave() {
    // The handler stays registered for the rest of the test, so adding it on each call would count
    // every storm more than once.
    if (!counting_) {
      SpellEventHandler::AddOnEnableData(SpellType::Summon, [this](const std::string& name) {
        if (name == "Living Storm") ++taken_;
      });
      counting_ = true;
    }
    const size_t before = taken_;
    caster->timer = 0.0f;
    StepSeconds(0.3);
    return taken_ - before;
  }
  // Makes a storm without a caster, so the skill data has to be loaded and assigned here by hand.
  // The callback is handed on to Init and tells the test when the storm falls.
  LivingStorm& Loose(engine::Vector3 at, float life, float rate, LivingStorm::DeathCallback onDeath = nullptr) {
    auto& s = *engine::Instantiate(engine::Prefabs::Get(SummonTemplates::kLivingStorm), at).GetComponent<LivingStorm>();
    s.skillData = engine::Resources::Load<SkillData>("Skills/Data/Living Storm");
    s.Init(life, 1.0f, rate, 1.5f, 1.0f, std::move(onDeath), 0.0f, false, engine::Color::white());
    return s;
  }

  LivingStormBase* caster = nullptr;

 private:
  bool counting_ = false;
  size_t taken_ = 0;
};

TEST_F(Spells_LivingStorm, EveryWaveSendsHalfItsCountInPairs) {
  ASSERT_TRUE(TakeStorms());
  struct Case {
    int amount, extra;
    bool overload;
    size_t storms;
  };
  // 2 + 1 extra is 3, one pair and the odd storm dropped; doubled by the storm overload
  // before halving, 6: three pairs; a count of 1 sends nothing.
  const Case cases[] = {{2, 1, false, 2}, {2, 1, true, 6}, {1, 0, false, 0}, {4, 0, false, 4}};
  // The settings outlive a wave, so each case writes all three of them.
  for (const Case& c : cases) {
    caster->amount = c.amount;
    NeutralManager::inst->extraAmount = c.extra;
    StormTalent::inst->overload = c.overload;
    EXPECT_EQ(Wave(), c.storms) << c.amount << " + " << c.extra << (c.overload ? " overloaded" : "");
  }
}

TEST_F(Spells_LivingStorm, StormsOfAPairStandWithinThreeOfAPointFiveFromTheHero) {
  ASSERT_TRUE(TakeStorms());
  for (int wave = 0; wave < 30; ++wave) {
    ASSERT_EQ(Wave(), 2u) << wave;
    // New storms go to the end of the list, so the last two are this wave's pair.
    const size_t n = caster->summons.size();
    const engine::Vector3 a = caster->summons[n - 2]->transform().position();
    const engine::Vector3 b = caster->summons[n - 1]->transform().position();
    // The centre lies 5 from the hero and each storm at most 3 from the centre. That puts a storm
    // between 5 - 3 = 2 and 5 + 3 = 8 from the hero, and the pair at most 3 + 3 = 6 apart.
    EXPECT_LE(a.magnitude(), 8.0f + 1e-3f);
    EXPECT_GE(a.magnitude(), 2.0f - 1e-3f);
    EXPECT_LE((a - b).magnitude(), 6.0f + 1e-3f) << "round one centre";
  }
}

TEST_F(Spells_LivingStorm, FiveCentresOnObstaclesSendNothingAndTheWaveComesAgainASecondLater) {
  ASSERT_TRUE(TakeStorms());
  // The obstacle has to cover every possible centre; if one of the tries found open ground, the
  // wave would go out.
  engine::GameObject& rocks = Obstacle(12.0f);
  EXPECT_EQ(Wave(), 0u);
  // The failed wave sets the timer to kRetry early in the 0.3 s that Wave steps through, so about
  // that much has already run off.
  EXPECT_NEAR(caster->timer, LivingStormBase::kRetry - 0.3f, 0.05f);
  engine::DestroyImmediate(&rocks);
  const size_t before = caster->summons.size();
  StepSeconds(1.0);
  EXPECT_EQ(caster->summons.size() - before, 2u);
}

TEST_F(Spells_LivingStorm, StrikingEverySecondASixSecondStormLastsAboutThree) {
  struct Case {
    bool enemy;
    double lasts;
  };
  for (const Case c : {Case{true, 3.0}, Case{false, 6.0}}) {
    const engine::Vector3 at{10, 0, 0};
    EnemyStats* e = c.enemy ? &StillEnemy(at + engine::Vector3{0.5f, 0, 0}, 1e6f) : nullptr;
    double diedAt = -1.0, t = 0.0;
    // The callback reads t by reference and so records the frame of the fall. A negative diedAt
    // means the storm still lives, which keeps the loop going for up to 8 s.
    LivingStorm& s = Loose(at, 6.0f, 1.0f, [&](LivingStorm&) { diedAt = t; });
    for (; t < 8.0 && diedAt < 0.0; t += kFrame) Step(1);
    EXPECT_NEAR(diedAt, c.lasts, 0.15) << (c.enemy ? "striking" : "idle");
    EXPECT_TRUE(s.dead);
    // The idle case uses the same spot, so an enemy left active here would give its storm
    // something to strike.
    if (e) e->gameObject().SetActive(false);
  }
}

TEST_F(Spells_LivingStorm, UpgradesAndTheFinalFormChangeWhatTheyShould) {
  ASSERT_TRUE(TakeStorms());
  ASSERT_EQ(caster->summons.size(), 2u);
  auto* living = dynamic_cast<LivingStorm*>(caster->summons.front().get());
  ASSERT_TRUE(living);
  const float damage = living->damage, rate = living->attackSpeedMod, cooldown = caster->GetCooldown();
  caster->OnUpgrade(1);
  EXPECT_GT(living->damage, damage) << "a living storm takes the new damage";
  EXPECT_FLOAT_EQ(living->damage, caster->GetDamage());
  EXPECT_FLOAT_EQ(living->attackSpeedMod, rate) << "but not a new rate";
  EXPECT_LT(caster->GetCooldown(), cooldown) << "the waves come sooner";

  const float life = caster->GetHealth();
  caster->OnUpgrade(0);
  EXPECT_FLOAT_EQ(caster->GetHealth(), life + 2.0f);
  caster->OnUpgrade(2);  // does nothing
  EXPECT_FLOAT_EQ(caster->GetHealth(), life + 2.0f);

  caster->OnFinal();
  EXPECT_FLOAT_EQ(living->attackSpeedMod, rate) << "living storms stay as they are";
  // Storms are appended, so the list's present size is the index of the next wave's first storm.
  const size_t first = caster->summons.size();
  ASSERT_GE(Wave(), 2u);
  auto* fresh = dynamic_cast<LivingStorm*>(caster->summons[first].get());
  ASSERT_TRUE(fresh);
  EXPECT_FLOAT_EQ(fresh->maxHealth, 2.0f * (life + 2.0f));
  EXPECT_FLOAT_EQ(fresh->attackSpeedMod, 2.0f * rate);
  EXPECT_TRUE(fresh->final);
}

TEST_F(Spells_LivingStorm, ARevivedStormLivesOnWithHalfItsFullLife) {
  ASSERT_TRUE(TakeStorms());
  SummonTalent::inst->OnPick("second wind");
  engine::Random::InitState(12);
  int falls = 0, revived = 0;
  for (int i = 0; i < 100; ++i) {
    Wave();
    std::vector<LivingStorm*> storms = Units<LivingStorm>(*caster);
    // So little life is left that the next frame uses it up, and all the storms fall together.
    for (LivingStorm* s : storms) s->health = 0.001f;
    Step(1);
    // Only first falls are counted. The second falls further down can revive nothing and would
    // halve the measured share.
    falls += static_cast<int>(storms.size());
    for (LivingStorm* s : Units<LivingStorm>(*caster)) {
      ++revived;
      EXPECT_NEAR(s->health, s->maxHealth * 0.5f, 0.05f);
      EXPECT_FALSE(s->dead);
    }
    // A revived storm's next fall is its last.
    for (LivingStorm* s : Units<LivingStorm>(*caster)) s->health = 0.001f;
    Step(1);
    EXPECT_TRUE(caster->summons.empty());
  }
  // A hundred waves of two give about 200 falls. For an even chance the share then has a standard
  // deviation of about 0.035, so 0.08 allows a little over two of them.
  EXPECT_NEAR(revived / double(falls), 0.5, 0.08);
  EXPECT_EQ(caster->pool->CountActive(), 0) << "every storm went back to the pool";
}

}  // namespace
